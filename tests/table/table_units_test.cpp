// The table window's pieces that need no window: the filters typed into a column, the
// editors' validators, the record edits of delete, clone and close gaps, and the command line.
#include <QtTest>

#include "table/column_filter.h"
#include "table/name_validator.h"
#include "table/table_command_line.h"
#include "table/table_edits.h"
#include "table/whole_number_validator.h"
#include "tests/table/table_fixture.h"

using namespace table_test;

// Registers std::vector<std::string> with Qt's meta type system so commandLine_data can use it as
// a column type.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// The names a base holds, by slot; "" for an empty slot.
QStringList NamesBySlot(const TItemTable& Table, std::size_t Slots) {
  // Every slot up to Slots is listed, trailing empties included, so positions compare exactly.
  QStringList Names;
  for (std::size_t Slot = 0; Slot < Slots; ++Slot)
    Names << (IsUsed(Table[Slot]) ? DecodeName(NameOf(Table[Slot])) : QString());
  return Names;
}

std::unique_ptr<TItemTable> TableOf(const QStringList& Names) {
  // An empty name leaves its slot as the new table has it; each used slot gets its slot number as
  // a value, so records differ byte for byte.
  auto Table = std::make_unique<TItemTable>();
  for (qsizetype Slot = 0; Slot < Names.size(); ++Slot)
    if (!Names[Slot].isEmpty())
      (*Table)[std::size_t(Slot)] =
          Item(Names[Slot].toUtf8().constData(), 1, 2, 3, std::uint32_t(Slot), 1);
  return Table;
}

void ApplyTo(TItemTable& Table, const TRecordChanges& Changes) {
  // Each change's Before must match the table's bytes at that point before After is written, so
  // changes in the wrong order or against stale bytes fail; a failed QVERIFY returns from this
  // helper and leaves the rest unapplied.
  for (const TRecordChange& Change : Changes) {
    QVERIFY(std::memcmp(&Table[Change.Slot], &Change.Before, sizeof(TItem)) == 0);
    Table[Change.Slot] = Change.After;
  }
}

// Moves are written as From>To joined by blanks, e.g. "3>0 4>1"; no moves give an empty string.
QString MovesOf(const std::vector<TMove>& Moves) {
  QStringList Parts;
  for (const auto& [From, To] : Moves) Parts << QStringLiteral("%1>%2").arg(From).arg(To);
  return Parts.join(u' ');
}

}  // namespace

class TableUnitsTest : public QObject {
  Q_OBJECT

 private slots:
  void numberFilters_data() {
    // Each row lists which of the seven numbers checked below pass the typed filter and whether
    // the filter is refused.
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QList<qulonglong>>("Passing");
    QTest::addColumn<bool>("Refused");
    // Of 0, 5, 15, 50, 150, 65535, 4294967295.
    QTest::newRow("nothing") << "" << QList<qulonglong>{0, 5, 15, 50, 150, 65535, 4294967295}
                             << false;
    // Contains is by decimal digits: every number with a 5 in it passes, 4294967295 included, and
    // only 0 fails.
    QTest::newRow("contains") << "5" << QList<qulonglong>{5, 15, 50, 150, 65535, 4294967295}
                              << false;
    QTest::newRow("equals") << "=5" << QList<qulonglong>{5} << false;
    // Blanks around the operator and the number are ignored here, unlike in the name filters.
    QTest::newRow("equals with blanks") << " = 5 " << QList<qulonglong>{5} << false;
    QTest::newRow("does not contain") << "!5" << QList<qulonglong>{0} << false;
    QTest::newRow("does not equal")
        << "!=5" << QList<qulonglong>{0, 15, 50, 150, 65535, 4294967295} << false;
    QTest::newRow("greater") << ">50" << QList<qulonglong>{150, 65535, 4294967295} << false;
    QTest::newRow("at least") << ">=50" << QList<qulonglong>{50, 150, 65535, 4294967295} << false;
    QTest::newRow("less") << "<5" << QList<qulonglong>{0} << false;
    QTest::newRow("at most") << "<=5" << QList<qulonglong>{0, 5} << false;
    QTest::newRow("range") << "5..150" << QList<qulonglong>{5, 15, 50, 150} << false;
    QTest::newRow("range to") << "..15" << QList<qulonglong>{0, 5, 15} << false;
    QTest::newRow("range from") << "65535.." << QList<qulonglong>{65535, 4294967295} << false;
    QTest::newRow("price's most") << "=4294967295" << QList<qulonglong>{4294967295} << false;
    // An operator with no number filters nothing: everything passes and nothing is refused.
    QTest::newRow("operator alone")
        << ">=" << QList<qulonglong>{0, 5, 15, 50, 150, 65535, 4294967295} << false;
    // A refused filter lets every number through and fills Problem, as for a word, a sign, an
    // exponent or a range whose start is above its end.
    QTest::newRow("a word") << ">abc" << QList<qulonglong>{0, 5, 15, 50, 150, 65535, 4294967295}
                            << true;
    QTest::newRow("negative") << "=-1" << QList<qulonglong>{0, 5, 15, 50, 150, 65535, 4294967295}
                              << true;
    QTest::newRow("exponent") << "<1e3" << QList<qulonglong>{0, 5, 15, 50, 150, 65535, 4294967295}
                              << true;
    QTest::newRow("range backwards")
        << "150..5" << QList<qulonglong>{0, 5, 15, 50, 150, 65535, 4294967295} << true;
  }
  void numberFilters() {
    QFETCH(QString, Typed);
    QFETCH(QList<qulonglong>, Passing);
    QFETCH(bool, Refused);
    // true here picks the number rules; nameFilters passes false for names.
    const TColumnFilter Filter = ParseColumnFilter(Typed, true);
    QList<qulonglong> Passed;
    for (const qulonglong Number : {0ull, 5ull, 15ull, 50ull, 150ull, 65535ull, 4294967295ull})
      if (Matches(Filter, Number)) Passed << Number;
    QCOMPARE(Passed, Passing);
    QCOMPARE(!Filter.Problem.isEmpty(), Refused);
  }

  void nameFilters_data() {
    // Each row lists which of the six names checked below pass the typed filter; none of these
    // filters is refused.
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QStringList>("Passing");
    // Of Меч, меч стража, Ёлка, елка, Лук, Жезл.
    QTest::newRow("contains, case ignored") << "меч" << QStringList{"Меч", "меч стража"};
    // ё and е count as one letter and case is ignored, so ЕЛК and ёлк both find Ёлка and елка.
    QTest::newRow("ё as е") << "ЕЛК" << QStringList{"Ёлка", "елка"};
    QTest::newRow("е as ё") << "ёлк" << QStringList{"Ёлка", "елка"};
    // A blank is searched as typed, not trimmed, so only the name with a space passes.
    QTest::newRow("a blank is searched") << " " << QStringList{"меч стража"};
    QTest::newRow("does not contain") << "!меч" << QStringList{"Ёлка", "елка", "Лук", "Жезл"};
    QTest::newRow("equals") << "=МЕЧ" << QStringList{"Меч"};
    QTest::newRow("does not equal")
        << "!=меч" << QStringList{"меч стража", "Ёлка", "елка", "Лук", "Жезл"};
    // Names compare with case ignored: Лук sorts after Л because it is longer, and both names
    // starting Меч sort after Л too.
    QTest::newRow("after") << ">Л" << QStringList{"Меч", "меч стража", "Лук"};
    QTest::newRow("up to") << "<=Жезл" << QStringList{"Ёлка", "елка", "Жезл"};
    QTest::newRow("range with ё in it") << "е..ж" << QStringList{"Ёлка", "елка"};
    // No name falls at or before ел: елка and Ёлка start with it but are longer, so they sort
    // after it.
    QTest::newRow("range to") << "..ел" << QStringList{};
    QTest::newRow("range from") << "м.." << QStringList{"Меч", "меч стража"};
  }
  void nameFilters() {
    QFETCH(QString, Typed);
    QFETCH(QStringList, Passing);
    const TColumnFilter Filter = ParseColumnFilter(Typed, false);
    QStringList Passed;
    for (const char* Name : {"Меч", "меч стража", "Ёлка", "елка", "Лук", "Жезл"})
      if (NameMatches(Filter, QString::fromUtf8(Name))) Passed << QString::fromUtf8(Name);
    QCOMPARE(Passed, Passing);
    QVERIFY(Filter.Problem.isEmpty());
  }

  void nameValidator_data() {
    // Names of up to 30 characters from the code page pass; a 31st character, a character outside
    // it or a control character is Invalid, and empty is only Intermediate.
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("State");
    QTest::newRow("30 characters") << QString(30, u'я') << int(QValidator::Acceptable);
    QTest::newRow("31 characters") << QString(31, u'я') << int(QValidator::Invalid);
    QTest::newRow("euro sign, in the code page") << "€ 5" << int(QValidator::Acceptable);
    QTest::newRow("omega") << "Ω" << int(QValidator::Invalid);
    QTest::newRow("ideograph") << "日" << int(QValidator::Invalid);
    QTest::newRow("tab") << "a\tb" << int(QValidator::Invalid);
    QTest::newRow("escape") << "\x1b" << int(QValidator::Invalid);
    QTest::newRow("delete") << "\x7f" << int(QValidator::Invalid);
    QTest::newRow("C1 control that 0x98 stands for")
        << QString(QChar(0x98)) << int(QValidator::Invalid);
    QTest::newRow("empty") << "" << int(QValidator::Intermediate);
  }
  void nameValidator() {
    QFETCH(QString, Name);
    QFETCH(int, State);
    TNameValidator Validator;
    // validate takes the cursor position by reference; 0 is enough here.
    int At = 0;
    QCOMPARE(int(Validator.validate(Name, At)), State);
    // NameProblem gives a message exactly when the state is not Acceptable, so an empty name has
    // one too.
    QCOMPARE(NameProblem(Name).isEmpty(), State == QValidator::Acceptable);
  }

  void numberValidators_data() {
    // Most is the column's largest value, 65535 or 4294967295 in these rows.
    QTest::addColumn<uint>("Most");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("State");
    QTest::newRow("Cry's most") << 65535u << "65535" << int(QValidator::Acceptable);
    // A run of digits above Most is Intermediate, not Invalid, a state QLineEdit keeps while
    // editing; even 23 digits, past any 64-bit value, stay Intermediate rather than wrapping round
    // to a small number.
    QTest::newRow("Cry above") << 65535u << "65536" << int(QValidator::Intermediate);
    QTest::newRow("leading zeros") << 65535u << "000007" << int(QValidator::Acceptable);
    QTest::newRow("price's most") << 4294967295u << "4294967295" << int(QValidator::Acceptable);
    QTest::newRow("price above") << 4294967295u << "4294967296" << int(QValidator::Intermediate);
    QTest::newRow("price far above")
        << 4294967295u << "99999999999999999999999" << int(QValidator::Intermediate);
    // Signs, exponents, blanks and digits other than 0 to 9 are Invalid outright.
    QTest::newRow("minus one") << 65535u << "-1" << int(QValidator::Invalid);
    QTest::newRow("exponent") << 4294967295u << "1e3" << int(QValidator::Invalid);
    QTest::newRow("blank") << 65535u << " 1" << int(QValidator::Invalid);
    QTest::newRow("other digits") << 65535u << "١" << int(QValidator::Invalid);
    QTest::newRow("empty") << 65535u << "" << int(QValidator::Intermediate);
  }
  void numberValidators() {
    QFETCH(uint, Most);
    QFETCH(QString, Text);
    QFETCH(int, State);
    TWholeNumberValidator Validator(Most);
    int At = 0;
    QCOMPARE(int(Validator.validate(Text, At)), State);
    // Problem gives a message exactly when the text is not Acceptable.
    QCOMPARE(Validator.Problem(Text).isEmpty(), State == QValidator::Acceptable);
  }

  // As the designed window deletes one by one from the highest slot down: the last listed
  // item takes each freed slot; an item behind an empty slot is emptied where it lies.
  void deleteSlots_data() {
    // In "two apart", deleting 3 moves E from 4 to 3, then deleting 1 moves it on to 1, and only
    // the net 4>1 is recorded; in "the last two" each deleted slot is the last listed, so nothing
    // moves.
    QTest::addColumn<QStringList>("Before");
    QTest::addColumn<QList<int>>("Deleted");
    QTest::addColumn<QStringList>("After");
    QTest::addColumn<QString>("Moves");
    const QStringList Five = {"A", "B", "C", "D", "E"};
    QTest::newRow("one") << Five << QList<int>{1} << QStringList{"A", "E", "C", "D", ""} << "4>1";
    QTest::newRow("two apart") << Five << QList<int>{1, 3} << QStringList{"A", "E", "C", "", ""}
                               << "4>1";
    QTest::newRow("first two") << Five << QList<int>{0, 1} << QStringList{"D", "E", "C", "", ""}
                               << "3>0 4>1";
    QTest::newRow("the last") << Five << QList<int>{4} << QStringList{"A", "B", "C", "D", ""} << "";
    QTest::newRow("the last two") << Five << QList<int>{3, 4} << QStringList{"A", "B", "C", "", ""}
                                  << "";
    QTest::newRow("every one") << Five << QList<int>{0, 1, 2, 3, 4}
                               << QStringList{"", "", "", "", ""} << "";
    QTest::newRow("behind a gap") << QStringList{"A", "B", "", "D"} << QList<int>{3}
                                  << QStringList{"A", "B", "", ""} << "";
    QTest::newRow("listed and behind a gap") << QStringList{"A", "B", "", "D"} << QList<int>{0, 3}
                                             << QStringList{"B", "", "", ""} << "1>0";
  }
  void deleteSlots() {
    QFETCH(QStringList, Before);
    QFETCH(QList<int>, Deleted);
    QFETCH(QStringList, After);
    QFETCH(QString, Moves);
    const auto Table = TableOf(Before);
    // The slot numbers become the std::uint16_t values DeleteSlots takes.
    std::vector<std::uint16_t> Slots(Deleted.begin(), Deleted.end());
    const TRecordEdit Edit = DeleteSlots(*Table, Slots);
    // The edit goes onto a copy, so Table keeps the original bytes for the byte check below.
    auto Result = std::make_unique<TItemTable>(*Table);
    ApplyTo(*Result, Edit.Changes);
    QCOMPARE(NamesBySlot(*Result, std::size_t(Before.size())), After);
    QCOMPARE(MovesOf(Edit.Moves), Moves);
    // A moved item keeps every byte; the slot it left keeps all but its length byte.
    for (const auto& [From, To] : Edit.Moves)
      QVERIFY(std::memcmp(&(*Result)[To], &(*Table)[From], sizeof(TItem)) == 0);
  }

  void cloneSlots() {
    // Slot 2 is the only gap before the end; D's Gap2 is changed so the byte check shows gaps are
    // copied too.
    const auto Table = TableOf({"A", "B", "", "D"});
    (*Table)[3].Gap2 = {7, 8, 9};
    // The slots are asked for as 3, 0, yet the copies go by slot order: A into 2, D into 4, the
    // next empty slot.
    const std::optional<TRecordEdit> Edit = CloneSlots(*Table, {3, 0});
    QVERIFY(Edit);
    QCOMPARE(QList<int>(Edit->NewSlots.begin(), Edit->NewSlots.end()), QList<int>({2, 4}));
    auto Result = std::make_unique<TItemTable>(*Table);
    ApplyTo(*Result, Edit->Changes);
    QCOMPARE(NamesBySlot(*Result, 6), QStringList({"A", "B", "A", "D", "D", ""}));
    // Slot 4 equals slot 3 byte for byte, Gap2 7, 8, 9 included.
    QVERIFY(std::memcmp(&(*Result)[4], &(*Table)[3], sizeof(TItem)) == 0);

    // Two asked, one free: nothing.
    auto Nearly = std::make_unique<TItemTable>();
    // All but the last slot are used, so exactly one slot is free.
    for (std::size_t Slot = 0; Slot + 1 < SlotCount; ++Slot) (*Nearly)[Slot] = Item("I");
    // Two clones do not fit and give no edit at all; one clone fits.
    QVERIFY(!CloneSlots(*Nearly, {0, 1}));
    QVERIFY(CloneSlots(*Nearly, {0}));
  }

  void closeGaps() {
    const auto Table = TableOf({"A", "", "C", "", "", "F", "G"});
    // C, F and G move into the lowest free slots in slot order: 2 to 1, 5 to 2, 6 to 3.
    const TRecordEdit Edit = CloseGaps(*Table);
    auto Result = std::make_unique<TItemTable>(*Table);
    ApplyTo(*Result, Edit.Changes);
    QCOMPARE(NamesBySlot(*Result, 7), QStringList({"A", "C", "F", "G", "", "", ""}));
    QCOMPARE(MovesOf(Edit.Moves), QStringLiteral("2>1 5>2 6>3"));
    // A table without gaps gives no changes, so closing gaps twice leaves the same table as once.
    QVERIFY(CloseGaps(*Result).Changes.empty());
  }

  void commandLine_data() {
    QTest::addColumn<std::vector<std::string>>("Arguments");
    QTest::addColumn<int>("Status");  // -1: the window starts
    QTest::addColumn<QString>("File");
    QTest::addColumn<QString>("Said");
    // With no FILE the default path is used.
    QTest::newRow("no file") << std::vector<std::string>{"vdmitems-table"} << -1
                             << "data/vdmitems.dat"
                             << "";
    QTest::newRow("a file") << std::vector<std::string>{"vdmitems-table", "b/x.dat"} << -1
                            << "b/x.dat"
                            << "";
    // After -- every argument is a file name, even one that looks like an option.
    QTest::newRow("a file after --")
        << std::vector<std::string>{"vdmitems-table", "--", "--help"} << -1 << "--help"
        << "";
    // --help wins even after a FILE: status 0, with the usage text first.
    QTest::newRow("help") << std::vector<std::string>{"vdmitems-table", "x", "--help"} << 0 << ""
                          << Say("Usage: vdmitems-table [options] [FILE]\n",
                                 "Использование: vdmitems-table [параметры] [ФАЙЛ]\n");
    QTest::newRow("version") << std::vector<std::string>{"vdmitems-table", "-v"} << 0 << ""
                             << "vdmitems-table ";
    // An unknown option or a second FILE ends with status 2 and a message naming the problem.
    QTest::newRow("unknown option")
        << std::vector<std::string>{"vdmitems-table", "--bogus"} << 2 << ""
        << Say("vdmitems-table: unknown option '--bogus'\n"
               "Try 'vdmitems-table --help' for more information.\n",
               "vdmitems-table: неизвестный параметр «--bogus»\n"
               "По команде «vdmitems-table --help» можно получить дополнительную информацию.\n");
    QTest::newRow("two files") << std::vector<std::string>{"vdmitems-table", "a", "b"} << 2 << ""
                               << Say("vdmitems-table: one FILE at most\n",
                                      "vdmitems-table: можно указать не больше одного ФАЙЛА\n");
  }
  void commandLine() {
    QFETCH(std::vector<std::string>, Arguments);
    QFETCH(int, Status);
    QFETCH(QString, File);
    QFETCH(QString, Said);
    const TTableCommandLine Line = ParseTableCommandLine(Arguments);
    // ExitStatus is empty when the window is to start, which value_or turns into -1 to match the
    // column.
    QCOMPARE(Line.ExitStatus.value_or(-1), Status);
    // The file name is checked only when the window would start.
    if (Status < 0) QCOMPARE(QString::fromStdString(Line.FileName), File);
    // Output and Errors are joined so the expected text can come from either; on failure the whole
    // text is shown.
    QVERIFY2(QString::fromStdString(Line.Output + Line.Errors).startsWith(Said),
             (Line.Output + Line.Errors).c_str());
  }
};

TABLE_TEST_MAIN(TableUnitsTest)
#include "table_units_test.moc"
