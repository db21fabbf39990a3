#include "table/file_watch.h"

#include <QFile>
#include <QFileInfo>

TFileWatch::TFileWatch(QObject* Parent) : QObject(Parent) {
  connect(&Watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
    Rewatch();
    emit Touched();
  });
  connect(&Watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
    Rewatch();
    emit Touched();
  });
}

void TFileWatch::Watch(const std::string& FileName) {
  if (const QStringList Old = Watcher_.files() + Watcher_.directories(); !Old.isEmpty())
    Watcher_.removePaths(Old);
  File_ = QFileInfo(QFile::decodeName(FileName.c_str())).absoluteFilePath();
  Rewatch();
}

void TFileWatch::Rewatch() {
  if (File_.isEmpty()) return;
  // A file renamed over the watched one takes its name but not its watch, which stays with
  // the old file while anyone holds that open: the name's file is watched anew each time, and
  // the folders of a link's target as they are now.
  if (const QStringList Files = Watcher_.files(); !Files.isEmpty()) Watcher_.removePaths(Files);
  QStringList Paths = {QFileInfo(File_).absolutePath()};
  const QFileInfo Target(File_);
  if (Target.exists()) {
    Paths << File_;
    if (const QString Real = Target.canonicalFilePath(); !Real.isEmpty() && Real != File_)
      Paths << Real << QFileInfo(Real).absolutePath();
  }
  const QStringList Folders = Watcher_.directories();
  QStringList New;
  for (const QString& Path : Paths)
    if (!Folders.contains(Path) && !New.contains(Path) && QFileInfo::exists(Path)) New << Path;
  if (!New.isEmpty()) Watcher_.addPaths(New);
}
