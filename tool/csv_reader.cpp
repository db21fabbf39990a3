#include "tool/csv_reader.h"

namespace {

class TCsvScanner {
 public:
  explicit TCsvScanner(QByteArrayView Text) : Text_(Text) {}

  QList<TCsvRecord> Records() {
    QList<TCsvRecord> Records;
    while (At_ < Text_.size()) Records << Record();
    return Records;
  }

 private:
  bool AtEnd() const { return At_ >= Text_.size(); }
  char Peek(qsizetype Ahead = 0) const {
    return At_ + Ahead < Text_.size() ? Text_[At_ + Ahead] : '\0';
  }
  bool AtLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }
  bool AtFieldEnd() const { return AtEnd() || Peek() == ',' || AtLineEnd(); }

  void Fail(TCsvRecord& Record, const char* Why) {
    if (Record.Error.isEmpty()) Record.Error = QString::fromLatin1(Why);
  }

  TCsvRecord Record() {
    TCsvRecord Record;
    Record.Line = Line_;
    for (;;) {
      Record.Fields << Field(Record);
      if (!AtEnd() && Peek() == ',') {
        ++At_;
        continue;
      }
      break;
    }
    if (!AtEnd()) {
      At_ += Peek() == '\r' ? 2 : 1;
      ++Line_;
    }
    return Record;
  }

  // Copies runs of plain bytes in one go: a field is mostly one run.
  QByteArray Field(TCsvRecord& Record) {
    QByteArray Field;
    if (Peek() == '"') {
      ++At_;
      for (;;) {
        const qsizetype Quote = Text_.indexOf('"', At_);
        const qsizetype End = Quote < 0 ? Text_.size() : Quote;
        const QByteArrayView Run = Text_.sliced(At_, End - At_);
        Line_ += static_cast<int>(Run.count('\n'));
        Field += Run;
        At_ = End;
        if (Quote < 0) {
          Fail(Record, "a quoted field is not closed");
          return Field;
        }
        ++At_;
        if (Peek() != '"') break;
        Field += '"';
        ++At_;
      }
      if (!AtFieldEnd()) Fail(Record, "text follows a closing quote");
    }
    // Unquoted text, or what follows a closing quote against the rules.
    const qsizetype Start = At_;
    while (!AtFieldEnd()) {
      if (Peek() == '"') Fail(Record, "a quote inside a field that does not start with one");
      ++At_;
    }
    Field += Text_.sliced(Start, At_ - Start);
    return Field;
  }

  QByteArrayView Text_;
  qsizetype At_ = 0;
  int Line_ = 1;
};

}  // namespace

QList<TCsvRecord> ReadCsv(QByteArrayView Text) { return TCsvScanner(Text).Records(); }
