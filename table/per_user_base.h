// The user's own base, the one the menu entries open: data/vdmitems.dat in
// $XDG_DATA_HOME/vdmitems (~/.local/share/vdmitems), kept private to the user by the same
// rules as the designed window's launcher (desktop/vdmitems.sh.in).
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// There is no place for the user's own base; the message says why in one line.
class EPerUserBaseError : public std::runtime_error {
 public:
  explicit EPerUserBaseError(const QString& Message);
  QString Message;
};

// Makes the base's folders, readable by the user alone, and returns the items file's name;
// the file itself is neither made nor required. A folder of the user's own that others may
// write to is made private first, so that nobody else can swap its data/ for theirs; one of
// another user's is refused and left as it is. DataHome and Home are the environment's
// XDG_DATA_HOME and HOME, as bytes; a relative DataHome counts as unset.
QString PreparePerUserBase(const QByteArray& DataHome, const QByteArray& Home);
