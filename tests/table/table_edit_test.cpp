#include "tests/table/table_fixture.h"

class TableeditTest : public QObject {
  Q_OBJECT
};

TABLE_TEST_MAIN(TableeditTest)
#include "table_edit_test.moc"
