#include <csignal>

#include <QCoreApplication>

#include "item_text/translations.h"
#include "tool/commands.h"

int main(int argc, char* argv[]) {
  // Under a file-size limit a save must fail with "Disk full." instead of killing the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  QCoreApplication Application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("vdmitems-tool"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VDMITEMS_VERSION));
  const InstalledTranslations Translations(ProcessUserLanguage(), QStringLiteral("vdmitems"));
  // The arguments as the system gives them: Qt's decoded ones would lose the bytes of a file
  // name that is not valid text.
  return RunTool(std::vector<std::string>(argv, argv + argc));
}
