// The table window's import of a full base of 1001 items through the user's route (File >
// Import, the panel's plan, Apply), each item's price changed so that every row is in the
// step, and the undo of that step from the Edit menu.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "item_base/items_file.h"
#include "item_formats/csv_format.h"
#include "item_text/code_page.h"
#include "table/file_tools.h"
#include "table/import_panel.h"
#include "table/table_window.h"

namespace {

std::string BaseFile, InputFile;

// Names of 6 to 27 characters, Latin and Cyrillic, and every list entry, at random.
TItemTable FullBase(std::uint32_t Seed) {
  static const char* const Names[] = {"Iron Sword", "Эльфийский Лук рассвета", "Гномий Меч",
                                      "Mystic Ring of Dusk", "Посох Ёжика", "Shadow Dagger"};
  std::mt19937 Random(1);
  TItemTable Table{};
  for (std::uint16_t Slot = 0; Slot < SlotCount; ++Slot) {
    const QString Name = QString::fromUtf8(Names[Random() % 6]) + ' ' + QString::number(Slot);
    StoreItem(Table, Slot, std::uint8_t(Random() % 15), EncodeName(Name),
              std::uint8_t(Random() % 6), std::uint16_t(Random()), std::uint32_t(Random() + Seed),
              std::uint8_t(Random() % 2));
  }
  return Table;
}

std::unique_ptr<TTableWindow> OpenWindow() {
  auto Window = std::make_unique<TTableWindow>(BaseFile);
  Window->SetAsk([](const QString&, const QStringList&, int Default) { return Default; });
  Window->FileTools()->SetChooseFile([](TFileTools::TChoice, TFormat) { return InputFile; });
  Window->show();
  QCoreApplication::processEvents();
  return Window;
}

void Trigger(TTableWindow& Window, const char* Action) {
  Window.findChild<QAction*>(QLatin1String(Action))->trigger();
}

// The import, from the menu entry to the applied step: read, checked, planned, listed,
// applied.
void Import(TTableWindow& Window) {
  Trigger(Window, "ImportAction");
  Window.FileTools()->ImportPanel()->ApplyButton()->click();
}

void BM_ImportFullBase(benchmark::State& State) {
  const auto Window = OpenWindow();
  for (auto _ : State) {
    Import(*Window);
    State.PauseTiming();
    Trigger(*Window, "UndoAction");
    State.ResumeTiming();
  }
}
BENCHMARK(BM_ImportFullBase)->Unit(benchmark::kMillisecond);

void BM_UndoImportFullBase(benchmark::State& State) {
  const auto Window = OpenWindow();
  for (auto _ : State) {
    State.PauseTiming();
    Import(*Window);
    State.ResumeTiming();
    Trigger(*Window, "UndoAction");
  }
}
BENCHMARK(BM_UndoImportFullBase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& Message) {
    if (!Message.contains(QLatin1String("propagateSizeHints")))
      std::fprintf(stderr, "%s\n", qPrintable(Message));
  });
  std::string Folder = (std::filesystem::temp_directory_path() / "table-io-bench-XXXXXX").string();
  if (!::mkdtemp(Folder.data())) return EXIT_FAILURE;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Folder + "/config"));
  QApplication Application(argc, argv);
  BaseFile = Folder + "/vdmitems.dat";
  InputFile = Folder + "/items.csv";
  WriteToFile(FullBase(0), BaseFile);
  const QByteArray Csv = ExportCsv(FullBase(1));
  std::ofstream(InputFile, std::ios::binary).write(Csv.constData(), Csv.size());

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Folder);
  return EXIT_SUCCESS;
}
