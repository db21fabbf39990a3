// What a window edits: the table it is given, which file, what was last loaded or saved, the
// file seen, and the save's rules. Standard library and POSIX only.
//
// A save that the system could not confirm (EUnconfirmedSave: the new file replaced the old
// one, then the folder's sync failed) counts as saved in what it wrote: Saved() becomes the
// table, the base a later comparison starts from, and FileSeen() the new file. It still counts
// as unsaved for the question on closing: HasUnsavedChanges() stays true until a confirmed
// save or a load, since a change the system did not confirm may not survive a crash, and
// saving the same bytes again is harmless.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "item_base/file_identity.h"
#include "item_base/in_out_error.h"  // the errors it raises
#include "item_base/item_table.h"
#include "item_base/numbered_backup.h"

class TEditingSession {
 public:
  // Saved() starts as the table given: nothing is unsaved before the first load.
  TEditingSession(TItemTable& Table, std::string FileName);
  TEditingSession(const TEditingSession&) = delete;
  TEditingSession& operator=(const TEditingSession&) = delete;

  TItemTable& Table() { return Table_; }
  const TItemTable& Table() const { return Table_; }
  const std::string& FileName() const { return FileName_; }
  // Another base (File > Open); load it next.
  void SetFileName(std::string FileName) { FileName_ = std::move(FileName); }
  // The bytes as last loaded or saved.
  const TItemTable& Saved() const { return Saved_; }
  // The table differs from Saved(), or the last save was unconfirmed.
  bool HasUnsavedChanges() const;
  // The file as last read (or tried) or saved; no file when none could be opened.
  const TFileIdentity& FileSeen() const { return FileSeen_; }
  // The name now leads to another file than FileSeen(). A missing file is no change (there is
  // nothing to write over), nor is a file the system cannot look at now (the save's own look
  // at the file it takes tells).
  bool ChangedOnDisk() const;

  // Empties the table (InitItems) and loads the file; what a failed or partial load leaves
  // counts as loaded, and FileSeen() still tells which file was read. Throws EInOutError
  // (code 2 when the file is missing; FileSeen().Exists is then false).
  void Load();
  // Loads as Load does over the table as it is: slots behind the file's records keep theirs.
  void Read();
  // The table now builds on the file as another program left it, read elsewhere (a merge, a
  // reload as an undo step): Saved() becomes Read and FileSeen() Seen; the table is untouched.
  void Rebase(const TItemTable& Read, const TFileIdentity& Seen);

  // How Save keeps the file it replaces (numbered_backup.h); none until set.
  void SetBackup(TBackupControl Backup) { Backup_ = std::move(Backup); }

  // Asked when the file changed since it was read (also when it changed again between the look
  // and the lock); true = write over it.
  using TAskOverwrite = std::function<bool()>;
  // Told just before each attempt to write, after any question that allowed it.
  using TWriting = std::function<void()>;
  // Saves the table alone (WriteToFileAlone) with the backup set, over no other file than
  // FileSeen() unless AskOverwrite says so; AskOverwrite may change the table first (a merge),
  // and the table as it then is gets saved. Returns false when AskOverwrite said no (nothing
  // written). Throws EInOutError/EFCreateError; EUnconfirmedSave after recording the new file.
  bool Save(const TAskOverwrite& AskOverwrite, const TWriting& Writing = nullptr);
  // Saves as WriteToFile does: without a look or a question, and holding the file alone only
  // from its open. Recorded as Save records it.
  void Write();
  // Empties the table and makes the file empty. Throws EFCreateError while the file is as it
  // was; EEmptiedUnseen once the file is empty but could not be looked at, after recording
  // that FileSeen() is not known (no file), so that the next save asks.
  void Clear();

 private:
  // Records a save that put New in place; Confirmed is false for an unconfirmed one.
  void Record(const TFileIdentity& New, bool Confirmed);
  // Runs a save, recording what it put in place, an unconfirmed one as well.
  template <typename SaveCall>
  void RecordSave(SaveCall&& Run);

  TItemTable& Table_;
  std::string FileName_;
  TItemTable Saved_{};
  TFileIdentity FileSeen_;
  bool Unconfirmed_ = false;
  TBackupControl Backup_{};
};
