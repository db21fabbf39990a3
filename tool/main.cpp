#include <csignal>

#include <QCoreApplication>
#include <QStringList>

#include "tool/commands.h"

int main(int argc, char* argv[]) {
  // Under a file-size limit a save must fail with "Disk full." instead of killing the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  QCoreApplication Application(argc, argv);
  return RunTool(QCoreApplication::arguments());
}
