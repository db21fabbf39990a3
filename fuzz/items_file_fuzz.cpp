// Loads any bytes as an items file, works the table over with the operations the window uses,
// then saves and loads it again. No input may crash; every load must copy exactly the file's
// whole records, and a saved table must come back byte for byte.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "item_base/in_out_error.h"
#include "item_base/item_table.h"
#include "item_base/items_file.h"

namespace {

void Check(bool Ok, const char* What) {
  if (!Ok) {
    std::fprintf(stderr, "items_file_fuzz: %s\n", What);
    std::abort();
  }
}

// One folder for the whole run. tmpfs where there is one: its fsync costs nothing, so the
// fuzzer spends its time on inputs rather than on the disk.
char FolderPath[PATH_MAX];

void RemoveFolder() {
  std::error_code Ignored;
  std::filesystem::remove_all(FolderPath, Ignored);
}

const std::string& ItemsFilePath() {
  static const std::string Path = [] {
    std::error_code Ignored;
    const std::filesystem::path Base = std::filesystem::is_directory("/dev/shm", Ignored)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::snprintf(FolderPath, sizeof FolderPath, "%s/items_file_fuzz.XXXXXX", Base.c_str());
    Check(::mkdtemp(FolderPath) != nullptr, "cannot make the folder");
    std::atexit(RemoveFolder);
    return std::string(FolderPath) + "/vdmitems.dat";
  }();
  return Path;
}

void WriteInput(const std::string& Path, const std::uint8_t* Data, std::size_t Size) {
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Check(Fd >= 0, "cannot create the input file");
  for (std::size_t Done = 0; Done < Size;) {
    const ssize_t Put = ::write(Fd, Data + Done, Size - Done);
    Check(Put > 0, "cannot write the input file");
    Done += static_cast<std::size_t>(Put);
  }
  Check(::close(Fd) == 0, "cannot close the input file");
}

std::string FileBytes(const std::string& Path) {
  std::string Bytes;
  const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
  Check(Fd >= 0, "cannot open the saved file");
  char Buffer[8192];
  ssize_t Got;
  while ((Got = ::read(Fd, Buffer, sizeof Buffer)) > 0) Bytes.append(Buffer, Buffer + Got);
  ::close(Fd);
  return Bytes;
}

bool SameRecord(const TItem& A, const TItem& B) { return std::memcmp(&A, &B, RecordSize) == 0; }

bool SameTable(const TItemTable& A, const TItemTable& B) {
  return std::memcmp(A.data(), B.data(), sizeof A) == 0;
}

void Load(TItemTable& Table, const std::string& Path) {
  try {
    ReadFromFile(Table, Path);
  } catch (const std::exception& E) {
    std::fprintf(stderr, "items_file_fuzz: load failed: %s\n", E.what());
    std::abort();
  }
}

void CheckListing(const TItemTable& Table) {
  const std::uint16_t Count = FirstEmptySlot(Table);
  Check(Count <= SlotCount, "item count beyond the table");
  for (std::size_t Slot = 0; Slot < Count; ++Slot) Check(IsUsed(Table[Slot]), "empty slot listed");
  if (Count < SlotCount) Check(!IsUsed(Table[Count]), "the first empty slot is used");
  for (const TItem& Item : Table) {
    const std::string_view Name = NameOf(Item);
    Check(Name.size() == std::min<std::size_t>(Item.Name.Length, NameCapacity), "name length");
    Check(static_cast<const void*>(Name.data()) == Item.Name.Chars.data(), "name place");
  }
}

// One StoreItem or RemoveItem, told by three input bytes, checked against what it may change.
void Operate(TItemTable& Table, const std::uint8_t* Op, const std::uint8_t* Data,
             std::size_t Size) {
  const TItemTable Before = Table;
  // Slot numbers reach past the table on purpose.
  const auto Slot = static_cast<std::uint16_t>((Op[1] | Op[2] << 8) % 1100);
  if (Op[0] & 1) {
    const std::string_view Name(reinterpret_cast<const char*>(Data),
                                std::min<std::size_t>(Op[0] >> 2, Size));
    const auto Cry = static_cast<std::uint16_t>(Op[1] << 8 | Op[2]);
    const std::uint32_t Price = std::uint32_t{Op[0]} << 24 | Op[1] << 8 | Op[2];
    StoreItem(Table, Slot, Op[1], Name, Op[2], Cry, Price, Op[0]);
    if (Slot >= SlotCount) return Check(SameTable(Table, Before), "store beyond the table");
    const TItem& Item = Table[Slot];
    const std::size_t Length = std::min(Name.size(), NameCapacity);
    Check(Item.ItemClass == Op[1] && Item.Grade == Op[2] && Item.Cry == Cry &&
              Item.Price == Price && Item.Trade == Op[0] && Item.Name.Length == Length &&
              NameOf(Item) == Name.substr(0, Length),
          "stored fields");
    Check(Item.Gap1 == Before[Slot].Gap1 && Item.Gap2 == Before[Slot].Gap2 &&
              std::equal(Item.Name.Chars.begin() + Length, Item.Name.Chars.end(),
                         Before[Slot].Name.Chars.begin() + Length),
          "store changed bytes it does not own");
    for (std::size_t Other = 0; Other < SlotCount; ++Other)
      if (Other != Slot)
        Check(SameRecord(Table[Other], Before[Other]), "store touched another slot");
    return;
  }

  RemoveItem(Table, Slot);
  const std::uint16_t Count = FirstEmptySlot(Before);
  if (Slot >= Count) return Check(SameTable(Table, Before), "remove of an unlisted slot");
  const std::size_t Last = Count - 1u;
  Check(FirstEmptySlot(Table) == Last, "remove did not shorten the list by one");
  TItem Emptied = Before[Last];
  Emptied.Name.Length = 0;
  Check(SameRecord(Table[Last], Emptied), "the last listed slot is not just emptied");
  if (Slot != Last) Check(SameRecord(Table[Slot], Before[Last]), "the last item did not move");
  for (std::size_t Other = 0; Other < SlotCount; ++Other)
    if (Other != Slot && Other != Last)
      Check(SameRecord(Table[Other], Before[Other]), "remove touched another slot");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string& Path = ItemsFilePath();
  WriteInput(Path, Data, Size);

  TItemTable Table{};
  InitItems(Table);
  Load(Table, Path);
  const std::size_t Loaded = std::min(Size / RecordSize, SlotCount);
  Check(Loaded == 0 || std::memcmp(Table.data(), Data, Loaded * RecordSize) == 0,
        "loaded records differ from the file");
  const auto* Bytes = reinterpret_cast<const std::uint8_t*>(Table.data());
  Check(std::all_of(Bytes + Loaded * RecordSize, Bytes + sizeof Table,
                    [](std::uint8_t Byte) { return Byte == 0; }),
        "slots behind the file changed");
  CheckListing(Table);

  // The operations come from the input's last bytes, so that they mutate along with it.
  const std::size_t OpBytes = std::min<std::size_t>(Size, 24) / 3 * 3;
  for (std::size_t At = Size - OpBytes; At < Size; At += 3) Operate(Table, Data + At, Data, Size);
  CheckListing(Table);

  try {
    WriteToFile(Table, Path);
  } catch (const std::exception& E) {
    std::fprintf(stderr, "items_file_fuzz: save failed: %s\n", E.what());
    std::abort();
  }
  const std::string Saved = FileBytes(Path);
  Check(Saved.size() == sizeof Table && std::memcmp(Saved.data(), Table.data(), sizeof Table) == 0,
        "the saved file is not the table");

  TItemTable Back;
  std::memset(Back.data(), 0xA5, sizeof Back);
  Load(Back, Path);
  Check(SameTable(Back, Table), "the table did not come back from its file");
  return 0;
}
