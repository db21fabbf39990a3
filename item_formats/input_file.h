// The bytes an import reads: a whole file, or standard input, up to a limit far above what any
// base needs, so that an endless input is refused in time rather than read into memory.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

inline constexpr qsizetype InputLimit = 16 * 1024 * 1024;

// The whole file, or its first InputLimit + 1 bytes when it is longer. Throws EInOutError, with
// the code the items file's errors have.
QByteArray ReadInputFile(const std::string& FileName);

// The same of standard input, which stays open.
QByteArray ReadStandardInput();

// Whether an input read so is past the limit, and the problem a program tells of it:
// "more than 16 MiB, far too much for a base of 1001 items".
inline bool IsPastInputLimit(const QByteArray& Input) { return Input.size() > InputLimit; }
QString PastInputLimitProblem();
