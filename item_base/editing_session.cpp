#include "item_base/editing_session.h"

#include <cstring>
#include <optional>

#include "item_base/items_file.h"

namespace {

// The file the name leads to now, when it is one that a save would write over unasked: there
// is one, and it is not Seen.
std::optional<TFileIdentity> OtherFile(const std::string& FileName, const TFileIdentity& Seen) {
  const std::optional<TFileIdentity> Now = CurrentIdentity(FileName);
  if (Now && Now->Exists && *Now != Seen) return Now;
  return std::nullopt;
}

}  // namespace

TEditingSession::TEditingSession(TItemTable& Table, std::string FileName)
    : Table_(Table), FileName_(std::move(FileName)), Saved_(Table) {}

bool TEditingSession::HasUnsavedChanges() const {
  return Unconfirmed_ || std::memcmp(Table_.data(), Saved_.data(), sizeof Saved_) != 0;
}

bool TEditingSession::ChangedOnDisk() const { return OtherFile(FileName_, FileSeen_).has_value(); }

void TEditingSession::Load() {
  InitItems(Table_);
  Read();
}

void TEditingSession::Read() {
  // What a load that fails part-way leaves in the table counts as loaded too, and the read
  // still tells which file it was: that file is no other program's change.
  try {
    ReadFromFile(Table_, FileName_, &FileSeen_);
  } catch (...) {
    Saved_ = Table_;
    Unconfirmed_ = false;
    throw;
  }
  Saved_ = Table_;
  Unconfirmed_ = false;
}

void TEditingSession::Rebase(const TItemTable& Read, const TFileIdentity& Seen) {
  Saved_ = Read;
  FileSeen_ = Seen;
  Unconfirmed_ = false;
}

void TEditingSession::Record(const TFileIdentity& New, bool Confirmed) {
  FileSeen_ = New;
  Saved_ = Table_;
  Unconfirmed_ = !Confirmed;
}

template <typename SaveCall>
void TEditingSession::RecordSave(SaveCall&& Run) {
  try {
    Record(Run(), true);
  } catch (const EUnconfirmedSave& Unconfirmed) {
    Record(Unconfirmed.Saved, false);
    throw;
  }
}

bool TEditingSession::Save(const TAskOverwrite& AskOverwrite, const TWriting& Writing) {
  // The question comes before anything changes; the save then holds the file alone and goes
  // over no other file than the one expected.
  TFileIdentity Expected = FileSeen_;
  if (const auto Other = OtherFile(FileName_, FileSeen_)) {
    if (!AskOverwrite()) return false;
    Expected = *Other;
  }
  for (;;) {
    if (Writing) Writing();
    try {
      RecordSave([&] { return WriteToFileAlone(Table_, FileName_, Expected, Backup_); });
      return true;
    } catch (const EFileChanged& Changed) {
      // Changed again between the look above and the save's lock: ask about what is there now.
      if (!AskOverwrite()) return false;
      Expected = Changed.Found;
    }
  }
}

void TEditingSession::Write() {
  RecordSave([&] { return WriteToFile(Table_, FileName_); });
}

void TEditingSession::Clear() {
  InitItems(Table_);
  TFileIdentity Emptied;
  try {
    Emptied = MakeFileEmpty(FileName_);
  } catch (const EEmptiedUnseen&) {
    // As empty as the table, but which file it is now is not known: seen as none, so that the
    // next save asks before it writes over whatever is there.
    Record({}, true);
    throw;
  }
  Record(Emptied, true);
}
