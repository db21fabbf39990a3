// The table window at work on a full base of 1001 items, each through the user's route: a
// header click that sorts by a column, a keystroke in a filter, undo and redo of a step over
// every row, each up to the view's new rows; a change of one column of every row and its undo;
// the repaint that follows any of them, beside a bare table view's over the same texts; and
// what 10,000 single-cell steps hold in memory.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/table_floor_model.h"
#include "item_base/items_file.h"
#include "item_text/code_page.h"
#include "table/bulk_change_dialog.h"
#include "table/filter_bar.h"
#include "table/item_table_model.h"
#include "table/item_table_view.h"
#include "table/table_column.h"
#include "table/table_window.h"

namespace {

// Names of 6 to 27 characters, Latin and Cyrillic with ё, and every list entry, at random.
void WriteFullBase(const std::string& FileName) {
  static const char* const Names[] = {
      "Iron Sword",  "Эльфийский Лук рассвета", "Гномий Меч стража", "Mystic Ring of Dusk",
      "Сапоги тьмы", "Knight Plate Helm",       "Посох Ёжика",       "Shadow Dagger"};
  std::mt19937 Random(1);
  TItemTable Table{};
  for (std::uint16_t Slot = 0; Slot < SlotCount; ++Slot) {
    const QString Name = QString::fromUtf8(Names[Random() % 8]) + ' ' + QString::number(Slot);
    StoreItem(Table, Slot, std::uint8_t(Random() % 15), EncodeName(Name),
              std::uint8_t(Random() % 6), std::uint16_t(Random()), std::uint32_t(Random()),
              std::uint8_t(Random() % 2));
  }
  WriteToFile(Table, FileName);
}

std::string BaseFile;

// A window on the full base, shown and painted, as the program opens it.
std::unique_ptr<TTableWindow> OpenWindow() {
  auto Window = std::make_unique<TTableWindow>(BaseFile);
  Window->SetAsk([](const QString&, const QStringList&, int Default) { return Default; });
  Window->show();
  QCoreApplication::processEvents();
  return Window;
}

void Trigger(TTableWindow& Window, const char* Action) {
  Window.findChild<QAction*>(QLatin1String(Action))->trigger();
}

// A click on the column's header: each one sorts by it again, the other way round.
void BM_SortByColumn(benchmark::State& State) {
  const auto Window = OpenWindow();
  QHeaderView* Header = Window->View()->horizontalHeader();
  const int Column = int(State.range(0));
  const QPoint Middle(Header->sectionViewportPosition(Column) + Header->sectionSize(Column) / 2,
                      Header->height() / 2);
  for (auto _ : State) QTest::mouseClick(Header->viewport(), Qt::LeftButton, {}, Middle);
  State.SetLabel(Window->Model()->headerData(Column, Qt::Horizontal).toString().toStdString());
}
BENCHMARK(BM_SortByColumn)->DenseRange(0, ColumnCount - 1)->Unit(benchmark::kMillisecond);

// One keystroke in a filter: alternately a character typed and taken back, each a new filter
// over every row.
void FilterKeystrokes(benchmark::State& State, int Column, const QString& Start, QChar Typed) {
  const auto Window = OpenWindow();
  QLineEdit* Filter = Window->Filters()->TextFilter(Column);
  Filter->setText(Start);
  QCoreApplication::processEvents();
  bool Back = false;
  for (auto _ : State) {
    if (Back)
      QTest::keyClick(Filter, Qt::Key_Backspace);
    else
      QTest::sendKeyEvent(QTest::Click, Filter, Qt::Key_unknown, QString(Typed), {});
    Back = !Back;
  }
}

void BM_FilterKeystrokeName(benchmark::State& State) {
  FilterKeystrokes(State, NameColumn, QStringLiteral("е"), QChar(u'р'));
}
BENCHMARK(BM_FilterKeystrokeName)->Unit(benchmark::kMillisecond);

void BM_FilterKeystrokePrice(benchmark::State& State) {
  FilterKeystrokes(State, PriceColumn, QStringLiteral(">4"), QChar(u'0'));
}
BENCHMARK(BM_FilterKeystrokePrice)->Unit(benchmark::kMillisecond);

// Undo and redo, from the Edit menu, of the step that deleted all 1001 items.
void UndoRedoDeleteAll(benchmark::State& State, bool TimeUndo) {
  const auto Window = OpenWindow();
  Window->View()->selectAll();
  Trigger(*Window, "DeleteAction");
  for (auto _ : State) {
    if (!TimeUndo) State.PauseTiming();
    Trigger(*Window, "UndoAction");
    if (TimeUndo) State.PauseTiming();
    if (!TimeUndo) State.ResumeTiming();
    Trigger(*Window, "RedoAction");
    if (TimeUndo) State.ResumeTiming();
  }
}

void BM_UndoDeleteAll(benchmark::State& State) { UndoRedoDeleteAll(State, true); }
BENCHMARK(BM_UndoDeleteAll)->Unit(benchmark::kMillisecond);

void BM_RedoDeleteAll(benchmark::State& State) { UndoRedoDeleteAll(State, false); }
BENCHMARK(BM_RedoDeleteAll)->Unit(benchmark::kMillisecond);

// Edit > Change Selected… over all 1001 items, price +10%: the dialog filled (not timed), then
// its Change button, up to the view's new rows; and the undo of that step from the Edit menu.
void BulkEditAll(benchmark::State& State, bool TimeUndo) {
  const auto Window = OpenWindow();
  Window->View()->selectAll();
  for (auto _ : State) {
    State.PauseTiming();
    Trigger(*Window, "ChangeSelectedAction");
    auto* Dialog = Window->findChild<TBulkChangeDialog*>();
    auto* Column = Dialog->findChild<QComboBox*>(QStringLiteral("BulkColumn"));
    Column->setCurrentIndex(Column->findData(int(PriceColumn)));
    auto* Mode = Dialog->findChild<QComboBox*>(QStringLiteral("BulkMode"));
    Mode->setCurrentIndex(Mode->findData(int(TBulkMode::Percent)));
    Dialog->findChild<QLineEdit*>(QStringLiteral("BulkValue"))->setText(QStringLiteral("10"));
    QPushButton* Change = Dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    if (!TimeUndo) State.ResumeTiming();
    Change->click();
    QCoreApplication::processEvents();
    if (!TimeUndo) State.PauseTiming();
    // The dialog closed is gone before the next one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (TimeUndo) State.ResumeTiming();
    Trigger(*Window, "UndoAction");
    QCoreApplication::processEvents();
    if (!TimeUndo) State.ResumeTiming();
  }
}

void BM_BulkEditAll(benchmark::State& State) { BulkEditAll(State, false); }
BENCHMARK(BM_BulkEditAll)->Unit(benchmark::kMillisecond);

void BM_UndoBulkEditAll(benchmark::State& State) { BulkEditAll(State, true); }
BENCHMARK(BM_UndoBulkEditAll)->Unit(benchmark::kMillisecond);

// The table painted anew, as after any of the above.
void BM_Repaint(benchmark::State& State) {
  const auto Window = OpenWindow();
  for (auto _ : State) {
    Window->View()->viewport()->repaint();
  }
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// The same for a bare QTableView over a plain model of the same texts, in a window of the
// table window's size.
void BM_RepaintFloor(benchmark::State& State) {
  TFloorModel Model(FloorTexts(BaseFile.c_str()));
  QMainWindow Window;
  auto* View = new QTableView(&Window);
  View->setModel(&Model);
  Window.setCentralWidget(View);
  Window.resize(OpenWindow()->size());
  Window.show();
  QCoreApplication::processEvents();
  for (auto _ : State) View->viewport()->repaint();
  delete Window.takeCentralWidget();
}
BENCHMARK(BM_RepaintFloor)->Unit(benchmark::kMillisecond);

// Bytes the heap holds, in small blocks and in mapped ones.
std::size_t HeapInUse() {
  const struct mallinfo2 Info = mallinfo2();
  return Info.uordblks + Info.hblkhd;
}

// 10,000 edits of single cells, each an undo step, as the cell editor stores them: the memory
// they hold, once the window is up.
void BM_TenThousandCellSteps(benchmark::State& State) {
  const auto Window = OpenWindow();
  TItemTableModel* Model = Window->Model();
  constexpr int Steps = 10000;
  std::size_t Held = 0;
  for (auto _ : State) {
    ::malloc_trim(0);
    const std::size_t Before = HeapInUse();
    for (int Step = 0; Step < Steps; ++Step)
      Model->setData(Model->index(Step % Model->rowCount(), PriceColumn), unsigned(Step));
    QCoreApplication::processEvents();
    Held = HeapInUse() - Before;
  }
  State.counters["held_MB"] = double(Held) / (1024 * 1024);
  State.counters["bytes_per_step"] = double(Held) / Steps;
}
BENCHMARK(BM_TenThousandCellSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmarks run on a full base in a scratch folder, with settings of their own.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's note at every window's show.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& Message) {
    if (!Message.contains(QLatin1String("propagateSizeHints")))
      std::fprintf(stderr, "%s\n", qPrintable(Message));
  });
  std::string Folder = (std::filesystem::temp_directory_path() / "table-bench-XXXXXX").string();
  if (!::mkdtemp(Folder.data())) return EXIT_FAILURE;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Folder + "/config"));
  QApplication Application(argc, argv);
  BaseFile = Folder + "/vdmitems.dat";
  WriteFullBase(BaseFile);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Folder);
  return EXIT_SUCCESS;
}
