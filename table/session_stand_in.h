// TEMPORARY: the agreed interface of item_base/editing_session.h until it lands; removed then.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "item_base/file_identity.h"
#include "item_base/in_out_error.h"
#include "item_base/item_table.h"
#include "item_base/items_file.h"

// Keeps a reference to the caller's table, which must outlive it, plus a copy of that table as
// last read or saved and the file's identity as last seen, to tell both unsaved edits and another
// program's writes.
class TEditingSession {
 public:
  TEditingSession(TItemTable& Table, std::string FileName)
      : Table_(Table), FileName_(std::move(FileName)), Saved_(Table) {}
  TItemTable& Table() { return Table_; }
  const TItemTable& Table() const { return Table_; }
  const std::string& FileName() const { return FileName_; }
  void SetFileName(std::string FileName) { FileName_ = std::move(FileName); }
  const TItemTable& Saved() const { return Saved_; }
  // Any byte that differs counts, so a value edited and edited back again leaves nothing unsaved.
  bool HasUnsavedChanges() const { return std::memcmp(&Table_, &Saved_, sizeof Table_) != 0; }
  const TFileIdentity& FileSeen() const { return FileSeen_; }
  void Load() {
    InitItems(Table_);
    FileSeen_ = {};
    try {
      ReadFromFile(Table_, FileName_, &FileSeen_);
    } catch (...) {
      // A failed read still makes the partly read table the saved one, so it counts as unchanged;
      // the error goes on to the caller.
      Saved_ = Table_;
      throw;
    }
    Saved_ = Table_;
  }
  using TAskOverwrite = std::function<bool()>;
  bool Save(const TAskOverwrite& AskOverwrite) {
    const auto Now = CurrentIdentity(FileName_);
    // Asks only when the file exists now and differs from the one last read or written; a refusal
    // writes nothing.
    if (Now && Now->Exists && *Now != FileSeen_ && !AskOverwrite()) return false;
    FileSeen_ = WriteToFileAlone(Table_, FileName_);
    Saved_ = Table_;
    return true;
  }

 private:
  TItemTable& Table_;
  std::string FileName_;
  TItemTable Saved_;
  TFileIdentity FileSeen_;
};
