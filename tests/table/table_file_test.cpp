#include "tests/table/table_fixture.h"

class TablefileTest : public QObject {
  Q_OBJECT
};

TABLE_TEST_MAIN(TablefileTest)
#include "table_file_test.moc"
