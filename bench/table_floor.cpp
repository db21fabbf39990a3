// The floor for the table window's start: a bare QMainWindow with a QTableView over a plain
// model of the same texts, so that nothing the table window does to start can take less.
//
//   table_floor [--size WIDTHxHEIGHT] [FILE]
//
// Reads the items file (data/vdmitems.dat in the current folder by default) in one call, makes
// the seven texts of each used slot as the table window shows them, and shows them at the
// given size (the table window's first size, which bench/table_startup.py passes) until it is
// closed.
#include <QApplication>
#include <QMainWindow>
#include <QTableView>

#include <cstdio>
#include <cstring>

#include "bench/table_floor_model.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  int Width = 720, Height = 504;
  const char* FileName = "data/vdmitems.dat";
  for (int At = 1; At < argc; ++At) {
    if (std::strcmp(argv[At], "--size") == 0 && At + 1 < argc) {
      if (std::sscanf(argv[++At], "%dx%d", &Width, &Height) != 2) return 2;
    } else {
      FileName = argv[At];
    }
  }
  TFloorModel Model(FloorTexts(FileName));
  QMainWindow Window;
  Window.setWindowTitle(QStringLiteral("table floor"));
  auto* View = new QTableView(&Window);
  View->setModel(&Model);
  Window.setCentralWidget(View);
  Window.resize(Width, Height);
  Window.show();
  const int Status = Application.exec();
  // The view goes before its model.
  delete Window.takeCentralWidget();
  return Status;
}
