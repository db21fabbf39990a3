// Tells when something may have happened to a file: written in place, replaced by a rename
// (the folder's entry changes, and the old file's watch goes with it), removed or made. The
// file and the folders it lies in are watched, the link's and its target's when it is a link.
// Whether the file is another than the one last read is for the caller to tell.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include <string>

class TFileWatch : public QObject {
  Q_OBJECT

 public:
  explicit TFileWatch(QObject* Parent = nullptr);
  // Watches this file from now on (as the system spells its name), and no other.
  void Watch(const std::string& FileName);

 signals:
  void Touched();

 private:
  void Rewatch();

  QFileSystemWatcher Watcher_;
  QString File_;
};
