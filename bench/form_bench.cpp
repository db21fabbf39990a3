// The window's listing and start-up with a full table, each beside its floor: the same text
// set with one call and the same entries added with one call; the same file read and the
// same text built without a window.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "item_base/items_file.h"
#include "item_text/listing.h"
#include "ui/Uit.h"
#include "ui/error_box.h"

namespace {

void FillTable(TItemTable& Table) {
  Table = {};
  for (std::uint16_t Slot = 0; Slot < SlotCount; ++Slot)
    StoreItem(Table, Slot, Slot % 15, "\xcc\xe5\xf7 " + std::to_string(Slot), Slot % 6, Slot * 7,
              4294967295u - Slot, Slot % 2);
}

void BM_Refresh(benchmark::State& State) {
  FillTable(ItemTable);
  TForm1 Form;
  FillTable(ItemTable);
  for (auto _ : State) Form.Button1Click();
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond);

void BM_RefreshFloor(benchmark::State& State) {
  FillTable(ItemTable);
  TForm1 Form;
  FillTable(ItemTable);
  const QString Text = ListingText(ItemTable);
  const QStringList Numbers = ListedSlotNumbers(ItemTable);
  for (auto _ : State) {
    Form.Memo1->setPlainText(Text);
    Form.ComboBox1->clear();
    Form.ComboBox1->addItems(Numbers);
  }
}
BENCHMARK(BM_RefreshFloor)->Unit(benchmark::kMillisecond);

void BM_FormCreate(benchmark::State& State) {
  TForm1 Form;
  for (auto _ : State) Form.FormCreate();
}
BENCHMARK(BM_FormCreate)->Unit(benchmark::kMillisecond);

void BM_FormCreateFloor(benchmark::State& State) {
  for (auto _ : State) {
    ReadFromFile(ItemTable, std::string(DataFileName));
    benchmark::DoNotOptimize(ListingText(ItemTable));
  }
}
BENCHMARK(BM_FormCreateFloor)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmarks run in a scratch folder holding a full items file.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  ErrorBoxHook = [](const QString& Text) { std::fprintf(stderr, "%s\n", qPrintable(Text)); };
  std::string Folder = (std::filesystem::temp_directory_path() / "form-bench-XXXXXX").string();
  if (!::mkdtemp(Folder.data())) return EXIT_FAILURE;
  std::filesystem::current_path(Folder);
  std::filesystem::create_directory("data");
  FillTable(ItemTable);
  WriteToFile(ItemTable, std::string(DataFileName));

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(Folder);
  return EXIT_SUCCESS;
}
