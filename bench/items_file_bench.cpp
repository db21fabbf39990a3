// Loading and saving a full items file, each beside its floor: the bare system calls the
// operation cannot do without, in the same folder, so that the ratio shows what the checks,
// locks and error handling cost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "item_base/item_table.h"
#include "item_base/items_file.h"

namespace {

class TBenchFolder {
 public:
  TBenchFolder() {
    std::string Template =
        (std::filesystem::temp_directory_path() / "items_file_bench.XXXXXX").string();
    if (::mkdtemp(Template.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    Path = Template;
  }
  ~TBenchFolder() {
    std::error_code Ignored;
    std::filesystem::remove_all(Path, Ignored);
  }
  std::string Path;
};

const TBenchFolder& Folder() {
  static const TBenchFolder Instance;
  return Instance;
}

// A table with every slot used and every byte set.
TItemTable FullTable() {
  TItemTable Table;
  auto* Bytes = reinterpret_cast<unsigned char*>(Table.data());
  for (std::size_t I = 0; I < sizeof Table; ++I) Bytes[I] = static_cast<unsigned char>(I * 7 + 1);
  for (TItem& Item : Table) Item.Name.Length = 20;
  return Table;
}

std::string FullFile() {
  const std::string Path = Folder().Path + "/vdmitems.dat";
  WriteToFile(FullTable(), Path);
  return Path;
}

void BM_ReadFromFile(benchmark::State& State) {
  const std::string Path = FullFile();
  TItemTable Table;
  for (auto _ : State) {
    ReadFromFile(Table, Path);
    benchmark::DoNotOptimize(Table);
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * sizeof Table));
}
BENCHMARK(BM_ReadFromFile);

void BM_ReadFloor(benchmark::State& State) {
  const std::string Path = FullFile();
  TItemTable Table;
  for (auto _ : State) {
    const int Fd = ::open(Path.c_str(), O_RDWR | O_CLOEXEC);
    if (Fd < 0 || ::read(Fd, Table.data(), sizeof Table) != sizeof Table)
      State.SkipWithError("read failed");
    ::close(Fd);
    benchmark::DoNotOptimize(Table);
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * sizeof Table));
}
BENCHMARK(BM_ReadFloor);

void BM_WriteToFile(benchmark::State& State) {
  const std::string Path = FullFile();
  const TItemTable Table = FullTable();
  for (auto _ : State) WriteToFile(Table, Path);
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * sizeof Table));
}
BENCHMARK(BM_WriteToFile)->Unit(benchmark::kMicrosecond);

// What any crash-safe replacement needs: a new file, its bytes, fsync, rename.
void BM_WriteFloor(benchmark::State& State) {
  const std::string Path = FullFile();
  const std::string Temp = Folder().Path + "/.vdmitems.dat.floor.tmp";
  const TItemTable Table = FullTable();
  for (auto _ : State) {
    const int Fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (Fd < 0 || ::write(Fd, Table.data(), sizeof Table) != sizeof Table || ::fsync(Fd) != 0)
      State.SkipWithError("write failed");
    ::close(Fd);
    if (::rename(Temp.c_str(), Path.c_str()) != 0) State.SkipWithError("rename failed");
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * sizeof Table));
}
BENCHMARK(BM_WriteFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
