#include "tests/table/table_fixture.h"

class TablerowsTest : public QObject {
  Q_OBJECT
};

TABLE_TEST_MAIN(TablerowsTest)
#include "table_rows_test.moc"
