#include "table/per_user_base.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

namespace {

QString Tr(const char* Text) { return QCoreApplication::translate("PerUserBase", Text); }

QString Shown(const QByteArray& Path) { return QFile::decodeName(Path); }

// Refuses a folder of someone else's and makes one of the user's own private. Nothing there
// yet is no problem: it is made private below.
void MakePrivate(const QByteArray& Folder) {
  struct stat Seen;
  if (::stat(Folder.constData(), &Seen) != 0 || !S_ISDIR(Seen.st_mode)) return;
  if (Seen.st_uid != ::geteuid())
    throw EPerUserBaseError(
        Tr("%1 belongs to another user; refusing to use it").arg(Shown(Folder)));
  if ((Seen.st_mode & (S_IWGRP | S_IWOTH)) != 0 && ::chmod(Folder.constData(), 0700) != 0)
    throw EPerUserBaseError(Tr("cannot make the base in %1").arg(Shown(Folder)));
}

// mkdir -p with mode 0700 for every folder it makes.
bool MakeFolders(const QByteArray& Folder) {
  for (qsizetype Slash = Folder.indexOf('/', 1);; Slash = Folder.indexOf('/', Slash + 1)) {
    const QByteArray Part = Slash < 0 ? Folder : Folder.left(Slash);
    struct stat Seen;
    if (::mkdir(Part.constData(), 0700) != 0 &&
        (errno != EEXIST || ::stat(Part.constData(), &Seen) != 0 || !S_ISDIR(Seen.st_mode)))
      return false;
    if (Slash < 0) return true;
  }
}

}  // namespace

EPerUserBaseError::EPerUserBaseError(const QString& Text)
    : std::runtime_error(Text.toStdString()), Message(Text) {}

QString PreparePerUserBase(const QByteArray& DataHome, const QByteArray& Home) {
  QByteArray Data = DataHome;
  if (!Data.startsWith('/')) {
    if (Home.isEmpty())
      throw EPerUserBaseError(Tr("HOME is not set, so there is no per-user folder for the base"));
    Data = Home + "/.local/share";
  }
  struct stat Seen;
  if (::stat(Data.constData(), &Seen) == 0 && !S_ISDIR(Seen.st_mode))
    throw EPerUserBaseError(
        Tr("%1 is not a folder, so the base cannot be kept there").arg(Shown(Data)));
  const QByteArray Folder = Data + "/vdmitems";
  MakePrivate(Folder);
  MakePrivate(Folder + "/data");
  if (!MakeFolders(Folder + "/data"))
    throw EPerUserBaseError(Tr("cannot make the base in %1").arg(Shown(Folder)));
  return Shown(Folder + "/data/vdmitems.dat");
}
