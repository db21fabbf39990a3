// Comma-separated values as RFC 4180 writes them: fields split by commas (or by the separator
// given: spreadsheets also write semicolons and tabs), records ended by CRLF or LF (the last may
// lack it), a field in double quotes may hold separators, line breaks and doubled quotes. The
// fields stay bytes; what they mean is the caller's business.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>

struct TCsvRecord {
  // The physical line on which the record starts, from 1.
  int Line = 1;
  QList<QByteArray> Fields;
  // The record's first breach of the syntax; empty when it has none.
  QString Error;
};

// The records of a text one at a time, so that a reader holds one record however long the
// text is. A syntax error spoils only its own record, except an unclosed quote, which takes the
// rest of the text. Most fields refer to the bytes of the text without a copy, so the text must
// outlive the records.
class TCsvReader {
 public:
  explicit TCsvReader(QByteArrayView Text, char Separator = ',');

  // The next record into Record (its storage reused); false at the end of the text.
  bool Next(TCsvRecord& Record);

 private:
  bool AtEnd() const { return At_ >= Text_.size(); }
  char Peek(qsizetype Ahead = 0) const {
    return At_ + Ahead < Text_.size() ? Text_[At_ + Ahead] : '\0';
  }
  bool AtLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }
  bool AtFieldEnd() const { return AtEnd() || Peek() == Separator_ || AtLineEnd(); }
  QByteArray Field(TCsvRecord& Record);
  QByteArray Raw(qsizetype From, qsizetype To) const {
    return QByteArray::fromRawData(Text_.data() + From, To - From);
  }

  QByteArrayView Text_;
  char Separator_;
  // The bytes that end or spoil an unquoted field: the separator, the quote, CR and LF.
  std::array<bool, 256> Special_{};
  qsizetype At_ = 0;
  int Line_ = 1;
};

// Every record of Text, in order.
QList<TCsvRecord> ReadCsv(QByteArrayView Text);
