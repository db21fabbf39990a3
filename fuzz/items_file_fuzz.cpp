// Loads any bytes as an items file, works the table over with the operations the window uses,
// checked against a second implementation that works on the bytes at the record's offsets,
// then saves, loads again and empties the file. Inputs whose size leaves a one-byte fragment
// (ignored by a load) let that byte put a link, a loop, a FIFO, a folder or a device in the
// items file's place instead. No input may crash or hang; every load must copy exactly the
// file's whole records, a saved table must come back byte for byte, a link must stay a link,
// and anything that is no regular file must be refused and left as it was.
//
// Each input costs a few dozen system calls on tmpfs; what used to cost most was the checking
// itself, byte by byte through the coverage instrumentation. The checks therefore compare whole
// blocks with memcmp and keep their own loops out of the coverage (Unmeasured), which would
// otherwise also reward inputs for nothing but the harness's own branches.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "item_base/create_error.h"
#include "item_base/in_out_error.h"
#include "item_base/item_table.h"
#include "item_base/items_file.h"

#define Unmeasured __attribute__((no_sanitize("coverage")))

namespace {

// The record's layout, written out again so that the check does not lean on TItem.
constexpr std::size_t AtClass = 0, AtGrade = 1, AtLength = 2, AtName = 3, AtCry = 34, AtPrice = 36,
                      AtTrade = 40, Record = 44, Slots = 1001, Room = 30;
constexpr std::size_t TableBytes = Slots * Record;

using TBytes = std::uint8_t[TableBytes];

Unmeasured void Check(bool Ok, const char* What) {
  if (!Ok) {
    std::fprintf(stderr, "items_file_fuzz: %s\n", What);
    std::abort();
  }
}

Unmeasured bool SameBytes(const TItemTable& Table, const TBytes& Bytes) {
  return std::memcmp(Table.data(), Bytes, TableBytes) == 0;
}

// One folder for the whole run, on tmpfs where there is one, with a subfolder for the files
// that links lead to.
char FolderPath[PATH_MAX];

void RemoveFolder() {
  std::error_code Ignored;
  std::filesystem::remove_all(FolderPath, Ignored);
}

const std::string& Folder() {
  static const std::string Path = [] {
    std::error_code Ignored;
    const std::filesystem::path Base = std::filesystem::is_directory("/dev/shm", Ignored)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::snprintf(FolderPath, sizeof FolderPath, "%s/items_file_fuzz.XXXXXX", Base.c_str());
    Check(::mkdtemp(FolderPath) != nullptr, "cannot make the folder");
    std::atexit(RemoveFolder);
    Check(::mkdir((std::string(FolderPath) + "/store").c_str(), 0755) == 0,
          "cannot make the store folder");
    return std::string(FolderPath);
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

// The size of the file a name leads to, -1 when there is none.
off_t SizeOf(const std::string& Path) {
  struct stat Info {};
  return ::stat(Path.c_str(), &Info) == 0 ? Info.st_size : -1;
}

// What an operation did: "ok", the error's code, or "create" for EFCreateError.
std::string Outcome(const std::function<void()>& Operation) {
  try {
    Operation();
    return "ok";
  } catch (const EInOutError& E) {
    return std::to_string(E.ErrorCode);
  } catch (const EFCreateError&) {
    return "create";
  } catch (const std::exception& E) {
    return std::string("unexpected: ") + E.what();
  }
}

void ExpectOk(const std::function<void()>& Operation, const char* What) {
  const std::string Result = Outcome(Operation);
  if (Result != "ok") {
    std::fprintf(stderr, "items_file_fuzz: %s failed: %s\n", What, Result.c_str());
    std::abort();
  }
}

// The second implementation: the table's operations on the bytes at the record's offsets.
Unmeasured std::size_t ModelCount(const TBytes& Model) {
  std::size_t Slot = 0;
  while (Slot < Slots && Model[Slot * Record + AtLength] != 0) ++Slot;
  return Slot;
}

Unmeasured void ModelStore(TBytes& Model, std::size_t Slot, std::uint8_t ItemClass,
                           std::string_view Name, std::uint8_t Grade, std::uint16_t Cry,
                           std::uint32_t Price, std::uint8_t Trade) {
  if (Slot >= Slots) return;
  std::uint8_t* At = Model + Slot * Record;
  const std::size_t Length = std::min(Name.size(), Room);
  At[AtClass] = ItemClass;
  At[AtLength] = static_cast<std::uint8_t>(Length);
  std::memcpy(At + AtName, Name.data(), Length);
  At[AtGrade] = Grade;
  At[AtCry] = static_cast<std::uint8_t>(Cry);
  At[AtCry + 1] = static_cast<std::uint8_t>(Cry >> 8);
  for (int I = 0; I < 4; ++I) At[AtPrice + I] = static_cast<std::uint8_t>(Price >> (8 * I));
  At[AtTrade] = Trade;
}

Unmeasured void ModelRemove(TBytes& Model, std::size_t Slot) {
  const std::size_t Count = ModelCount(Model);
  if (Slot >= Count) return;
  std::memmove(Model + Slot * Record, Model + (Count - 1) * Record, Record);
  Model[(Count - 1) * Record + AtLength] = 0;
}

// What the listing relies on: the item count and where each name's bytes lie.
void CheckListing(const TItemTable& Table, const TBytes& Model) {
  Check(FirstEmptySlot(Table) == ModelCount(Model), "item count");
  for (std::size_t Slot = 0; Slot < Slots; Slot += 97) {
    const std::string_view Name = NameOf(Table[Slot]);
    Check(Name.size() == std::min<std::size_t>(Model[Slot * Record + AtLength], Room) &&
              static_cast<const void*>(Name.data()) == Table[Slot].Name.Chars.data(),
          "name bytes");
  }
}

// One StoreItem or RemoveItem, told by three input bytes; slot numbers reach past the table.
void Operate(TItemTable& Table, TBytes& Model, const std::uint8_t* Op, const std::uint8_t* Data,
             std::size_t Size) {
  const auto Slot = static_cast<std::uint16_t>((Op[1] | Op[2] << 8) % 1100);
  if (Op[0] & 1) {
    const std::string_view Name(reinterpret_cast<const char*>(Data),
                                std::min<std::size_t>(Op[0] >> 2, Size));
    const auto Cry = static_cast<std::uint16_t>(Op[1] << 8 | Op[2]);
    const std::uint32_t Price = std::uint32_t{Op[0]} << 24 | Op[1] << 8 | Op[2];
    StoreItem(Table, Slot, Op[1], Name, Op[2], Cry, Price, Op[0]);
    ModelStore(Model, Slot, Op[1], Name, Op[2], Cry, Price, Op[0]);
  } else {
    RemoveItem(Table, Slot);
    ModelRemove(Model, Slot);
  }
}

// What stands in the items file's place. The regular file and the links to one are loaded and
// saved; the rest must be refused.
enum class TShape {
  File,
  RelativeLink,
  AbsoluteLink,
  LinkToLink,
  LinkToMissing,
  LinkLoop,
  Fifo,
  Folder,
  LinkToFifo,
  LinkToDevice,
  Count
};

struct TPlace {
  std::string Items;   // the name the operations are given
  std::string Target;  // the regular file behind it, if any
};

TPlace Make(TShape Shape, const std::uint8_t* Data, std::size_t Size) {
  const std::string& Base = Folder();
  const std::string Items = Base + "/vdmitems.dat";
  const std::string Stored = Base + "/store/base.dat";
  auto Link = [&](const std::string& Target, const std::string& At) {
    Check(::symlink(Target.c_str(), At.c_str()) == 0, "cannot make a link");
  };
  switch (Shape) {
    case TShape::File:
      WriteInput(Items, Data, Size);
      return {Items, Items};
    case TShape::RelativeLink:
      WriteInput(Stored, Data, Size);
      Link("store/base.dat", Items);
      return {Items, Stored};
    case TShape::AbsoluteLink:
      WriteInput(Stored, Data, Size);
      Link(Stored, Items);
      return {Items, Stored};
    case TShape::LinkToLink:
      WriteInput(Stored, Data, Size);
      Link("store/base.dat", Base + "/hop");
      Link("hop", Items);
      return {Items, Stored};
    case TShape::LinkToMissing:
      Link("store/base.dat", Items);
      return {Items, Stored};
    case TShape::LinkLoop:
      Link("vdmitems.dat", Items);
      return {Items, ""};
    case TShape::Fifo:
      Check(::mkfifo(Items.c_str(), 0644) == 0, "cannot make a FIFO");
      return {Items, ""};
    case TShape::Folder:
      Check(::mkdir(Items.c_str(), 0755) == 0, "cannot make a folder");
      return {Items, ""};
    case TShape::LinkToFifo:
      Check(::mkfifo((Base + "/pipe").c_str(), 0644) == 0, "cannot make a FIFO");
      Link("pipe", Items);
      return {Items, ""};
    case TShape::LinkToDevice:
    case TShape::Count:
      break;
  }
  Link("/dev/null", Items);
  return {Items, ""};
}

// Removes what the input put in the folder, and checks that nothing else is there: a file
// beside them would be a temporary file that a save failed to remove.
void ClearFolder(TShape Shape) {
  const std::string& Base = Folder();
  Check(::unlink((Base + "/vdmitems.dat").c_str()) == 0 ||
            ::rmdir((Base + "/vdmitems.dat").c_str()) == 0,
        "the items file went missing");
  if (Shape == TShape::LinkToLink) ::unlink((Base + "/hop").c_str());
  if (Shape == TShape::LinkToFifo) ::unlink((Base + "/pipe").c_str());
  const bool Stored = Shape >= TShape::RelativeLink && Shape <= TShape::LinkToMissing;
  if (Stored) ::unlink((Base + "/store/base.dat").c_str());
  std::error_code Ignored;
  Check(std::distance(std::filesystem::directory_iterator(Base, Ignored),
                      std::filesystem::directory_iterator()) == 1 &&
            (!Stored || std::filesystem::is_empty(Base + "/store", Ignored)),
        "a file was left behind");
}

// The kind of thing a name is, without following a link.
mode_t KindOf(const std::string& Path) {
  struct stat Info {};
  return ::lstat(Path.c_str(), &Info) == 0 ? Info.st_mode & S_IFMT : 0;
}

// Anything but a regular file, or a link to one, is refused by every operation and left alone.
void ExpectRefused(TShape Shape, const TPlace& Place) {
  const mode_t Kind = KindOf(Place.Items);
  const bool Loop = Shape == TShape::LinkLoop;
  const std::string Code = Loop ? "3" : "5";
  TItemTable Table{};
  Check(Outcome([&] { ReadFromFile(Table, Place.Items); }) == Code, "a load was not refused");
  Check(Outcome([&] { ReadFromFileReadOnly(Table, Place.Items); }) == Code,
        "a read-only load was not refused");
  Check(Outcome([&] { WriteToFile(Table, Place.Items); }) == Code, "a save was not refused");
  Check(Outcome([&] { WriteToFileAlone(Table, Place.Items); }) == (Loop ? "create" : Code),
        "a lone save was not refused");
  Check(Outcome([&] { MakeFileEmpty(Place.Items); }) == "create", "a clear was not refused");
  Check(KindOf(Place.Items) == Kind, "a refused file changed its kind");
  Check(FirstEmptySlot(Table) == 0, "a refused load changed the table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const TShape Shape =
      Size % Record == 1
          ? static_cast<TShape>(Data[Size - 1] % static_cast<unsigned>(TShape::Count))
          : TShape::File;
  const TPlace Place = Make(Shape, Data, Size);
  const bool Loads = Shape <= TShape::LinkToLink;
  if (!Loads && Shape != TShape::LinkToMissing) {
    ExpectRefused(Shape, Place);
    ClearFolder(Shape);
    return 0;
  }

  static TBytes Model;
  std::memset(Model, 0, sizeof Model);
  TItemTable Table{};
  if (Loads) {
    ExpectOk([&] { ReadFromFile(Table, Place.Items); }, "load");
    const std::size_t Loaded = std::min(Size / Record, Slots);
    std::memcpy(Model, Data, Loaded * Record);
    Check(SameBytes(Table, Model), "the load did not copy exactly the whole records");
  } else {
    Check(Outcome([&] { ReadFromFile(Table, Place.Items); }) == "2",
          "a link to a missing file did not load as File not found");
  }
  CheckListing(Table, Model);

  // The operations come from the input's last bytes, so that they mutate along with it.
  const std::size_t OpBytes = std::min<std::size_t>(Size, 24) / 3 * 3;
  for (std::size_t At = Size - OpBytes; At < Size; At += 3)
    Operate(Table, Model, Data + At, Data, Size);
  Check(SameBytes(Table, Model), "the operations differ from the model");
  CheckListing(Table, Model);

  if (Size & 2)
    ExpectOk([&] { WriteToFileAlone(Table, Place.Items); }, "lone save");
  else
    ExpectOk([&] { WriteToFile(Table, Place.Items); }, "save");
  Check(SizeOf(Place.Target) == static_cast<off_t>(TableBytes), "the saved file has a wrong size");
  if (Place.Target != Place.Items) Check(KindOf(Place.Items) == S_IFLNK, "the link was replaced");

  TItemTable Back;
  std::memset(Back.data(), 0xA5, sizeof Back);
  ExpectOk([&] { ReadFromFile(Back, Place.Items); }, "load of the saved file");
  Check(SameBytes(Back, Model), "the table did not come back from its file");

  ExpectOk([&] { MakeFileEmpty(Place.Items); }, "clear");
  Check(SizeOf(Place.Target) == 0, "the cleared file is not empty");
  ClearFolder(Shape);
  return 0;
}
