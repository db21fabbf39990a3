#include "item_formats/csv_reader.h"

#include <QCoreApplication>

namespace {

// Why is marked for translation in the context CsvReader.
void Fail(TCsvRecord& Record, const char* Why) {
  if (Record.Error.isEmpty()) Record.Error = QCoreApplication::translate("CsvReader", Why);
}

}  // namespace

TCsvReader::TCsvReader(QByteArrayView Text, char Separator) : Text_(Text), Separator_(Separator) {
  for (const char Byte : {Separator, '"', '\r', '\n'})
    Special_[static_cast<unsigned char>(Byte)] = true;
}

bool TCsvReader::Next(TCsvRecord& Record) {
  if (AtEnd()) return false;
  Record.Line = Line_;
  Record.Fields.resize(0);  // keeps the capacity for the next record
  Record.Error.clear();
  for (;;) {
    Record.Fields.append(Field(Record));
    if (!AtEnd() && Peek() == Separator_) {
      ++At_;
      continue;
    }
    break;
  }
  if (!AtEnd()) {
    At_ += Peek() == '\r' ? 2 : 1;
    ++Line_;
  }
  return true;
}

// A field of plain bytes refers to them in the text; only one whose quotes are doubled inside
// is copied.
QByteArray TCsvReader::Field(TCsvRecord& Record) {
  const qsizetype Start = At_;
  QByteArray Field;
  bool Copied = false;
  if (Peek() == '"') {
    ++At_;
    for (qsizetype RunStart = At_;;) {
      const qsizetype Quote = Text_.indexOf('"', At_);
      const qsizetype End = Quote < 0 ? Text_.size() : Quote;
      Line_ += static_cast<int>(Text_.sliced(At_, End - At_).count('\n'));
      At_ = End;
      if (Quote < 0) {
        Fail(Record, QT_TRANSLATE_NOOP("CsvReader", "a quoted field is not closed"));
        return Copied ? Field + Text_.sliced(RunStart, At_ - RunStart).toByteArray()
                      : Raw(RunStart, At_);
      }
      ++At_;
      if (Peek() != '"') {
        if (Copied)
          Field += Text_.sliced(RunStart, End - RunStart);
        else
          Field = Raw(RunStart, End);
        break;
      }
      // A doubled quote: one of them belongs to the field.
      Field += Text_.sliced(RunStart, At_ - RunStart);
      Copied = true;
      RunStart = ++At_;
    }
    if (AtFieldEnd()) return Field;
    Fail(Record, QT_TRANSLATE_NOOP("CsvReader", "text follows a closing quote"));
  }
  // Unquoted text, or what follows a closing quote against the rules.
  const qsizetype Plain = At_;
  // AtFieldEnd() byte by byte, the reader's inner loop.
  const char* const Data = Text_.data();
  const qsizetype Size = Text_.size();
  for (; At_ < Size; ++At_) {
    const char Byte = Data[At_];
    if (!Special_[static_cast<unsigned char>(Byte)]) continue;
    if (Byte == Separator_ || Byte == '\n') break;
    if (Byte == '\r' && At_ + 1 < Size && Data[At_ + 1] == '\n') break;
    if (Byte == '"')
      Fail(Record,
           QT_TRANSLATE_NOOP("CsvReader", "a quote inside a field that does not start with one"));
  }
  if (Plain == Start) return Raw(Start, At_);
  return Field + Text_.sliced(Plain, At_ - Plain).toByteArray();
}

QList<TCsvRecord> ReadCsv(QByteArrayView Text) {
  QList<TCsvRecord> Records;
  TCsvReader Reader(Text);
  for (TCsvRecord Record; Reader.Next(Record);) Records << Record;
  return Records;
}
