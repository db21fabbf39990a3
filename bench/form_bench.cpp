// The window's listing and start-up with a full table, each beside its floor: the same text
// set with one call and the same entries added with one call; the same file read and the
// same text built without a window; a new window up to its first paint, and a bare window
// with a text box and a list filled the same way, in the same fonts.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "item_base/items_file.h"
#include "item_text/listing.h"
#include "ui/Uit.h"
#include "ui/error_box.h"
#include "window_fonts/named_fonts.h"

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
    ReadFromFile(ItemTable, ItemsFileName());
    benchmark::DoNotOptimize(ListingText(ItemTable));
  }
}
BENCHMARK(BM_FormCreateFloor)->Unit(benchmark::kMillisecond);

// A new window as the program opens it: made, loading the file, and shown up to its first paint.
void BM_OpenWindow(benchmark::State& State) {
  for (auto _ : State) {
    TForm1 Form;
    Form.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_OpenWindowFloor(benchmark::State& State) {
  for (auto _ : State) {
    QWidget Window;
    Window.setFixedSize(233, 374);
    const QFont Sans = WindowFont();
    Window.setFont(Sans);
    auto* Memo = new QPlainTextEdit(&Window);
    Memo->setGeometry(8, 112, 217, 161);
    auto* Selector = new QComboBox(&Window);
    Selector->setGeometry(160, 282, 65, 21);
    auto* Edit = new QLineEdit(QStringLiteral("Item Name"), &Window);
    Edit->setGeometry(8, 8, 217, 22);
    Edit->setFont(EditFont());
    auto* Button = new QPushButton(QStringLiteral("Записать в файл"), &Window);
    Button->setGeometry(8, 344, 217, 25);
    QFont Bold = Sans;
    Bold.setBold(true);
    Button->setFont(Bold);
    ReadFromFile(ItemTable, ItemsFileName());
    Memo->setPlainText(ListingText(ItemTable));
    Selector->addItems(ListedSlotNumbers(ItemTable));
    Window.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_OpenWindowFloor)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmarks run in a scratch folder holding a full items file.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  UseApplicationFont();
  ErrorBoxHook = [](const QString& Text) { std::fprintf(stderr, "%s\n", qPrintable(Text)); };
  std::string Folder = (std::filesystem::temp_directory_path() / "form-bench-XXXXXX").string();
  if (!::mkdtemp(Folder.data())) return EXIT_FAILURE;
  std::filesystem::current_path(Folder);
  std::filesystem::create_directory("data");
  FillTable(ItemTable);
  WriteToFile(ItemTable, ItemsFileName());

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(Folder);
  return EXIT_SUCCESS;
}
