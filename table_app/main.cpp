#include <QApplication>

#include <csignal>
#include <cstdio>

#include "item_text/translations.h"
#include "table/per_user_base.h"
#include "table/table_application.h"
#include "table/table_command_line.h"
#include "table/table_window.h"

int main(int argc, char* argv[]) {
  // Past a file-size limit a write then fails (EFBIG, "Disk full") instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto Finish = [](const TTableCommandLine& Line) {
    std::fputs(Line.Output.c_str(), stdout);
    std::fputs(Line.Errors.c_str(), stderr);
    return *Line.ExitStatus;
  };
  if (AnswerAtOnce({argv, argv + argc})) {
    // Answered in the user's language without a display, which --help must not need.
    const QCoreApplication Core(argc, argv);
    const InstalledTranslations Translations(ProcessUserLanguage(), QStringLiteral("vdmitems"));
    return Finish(*AnswerAtOnce({argv, argv + argc}));
  }
  QApplication Application(argc, argv);
  PrepareTableApplication();
  const InstalledTranslations Translations(ProcessUserLanguage(), QStringLiteral("vdmitems"));
  const TTableCommandLine Line = ParseTableCommandLine({argv, argv + argc});
  if (Line.ExitStatus) return Finish(Line);
  std::string Problem;
  const std::string FileName = Line.PerUser ? PreparePerUserBase(Problem) : Line.FileName;
  if (!Problem.empty())
    return Finish({.ExitStatus = 1, .Output = {}, .Errors = "vdmitems-table: " + Problem + "\n"});
  TTableWindow Window(FileName);
  Window.show();
  return QApplication::exec();
}
