// Comma-separated values as RFC 4180 writes them: fields split by commas, records ended by CRLF
// or LF (the last may lack it), a field in double quotes may hold commas, line breaks and
// doubled quotes. The fields stay bytes; what they mean is the caller's business.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

struct TCsvRecord {
  // The physical line on which the record starts, from 1.
  int Line = 1;
  QList<QByteArray> Fields;
  // The record's first breach of the syntax; empty when it has none.
  QString Error;
};

// Every record of Text, in order. A syntax error spoils only its own record, except an
// unclosed quote, which takes the rest of the text. Most fields refer to the bytes of Text
// without a copy, so Text must outlive the records.
QList<TCsvRecord> ReadCsv(QByteArrayView Text);
