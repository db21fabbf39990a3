/*
 * Scans CSV bytes in one pass. Records calls Record until the text runs out, and Record gathers
 * comma-separated fields, then steps over the LF or CRLF ending. Field reads a quoted field by
 * jumping from quote to quote and counts the newlines inside it, so later records keep their
 * physical line numbers. Fail keeps only a record's first error.
 */
#include "tool/csv_reader.h"

namespace {

class TCsvScanner {
 public:
  explicit TCsvScanner(QByteArrayView Text) : Text_(Text) {}

  QList<TCsvRecord> Records() {
    // A final line ending followed by nothing yields no empty last record, because the loop stops
    // at the text's end.
    QList<TCsvRecord> Records;
    while (At_ < Text_.size()) Records << Record();
    return Records;
  }

 private:
  bool AtEnd() const { return At_ >= Text_.size(); }
  // Past the end, Peek returns '\0', so the checks built on it need no bounds test.
  char Peek(qsizetype Ahead = 0) const {
    return At_ + Ahead < Text_.size() ? Text_[At_ + Ahead] : '\0';
  }
  // A lone CR is not a line end, so it stays inside the field.
  bool AtLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }
  bool AtFieldEnd() const { return AtEnd() || Peek() == ',' || AtLineEnd(); }

  void Fail(TCsvRecord& Record, const char* Why) {
    if (Record.Error.isEmpty()) Record.Error = QString::fromLatin1(Why);
  }

  TCsvRecord Record() {
    TCsvRecord Record;
    Record.Line = Line_;
    Record.Fields.reserve(8);
    for (;;) {
      Record.Fields << Field(Record);
      if (!AtEnd() && Peek() == ',') {
        ++At_;
        continue;
      }
      break;
    }
    // Fields stop only at a comma, a line end or the end, so here the scanner stands on LF or CRLF
    // and skips 1 or 2 bytes.
    if (!AtEnd()) {
      At_ += Peek() == '\r' ? 2 : 1;
      ++Line_;
    }
    return Record;
  }

  // A field of plain bytes refers to them in Text; only one whose quotes are doubled inside is
  // copied.
  QByteArray Field(TCsvRecord& Record) {
    const qsizetype Start = At_;
    QByteArray Field;
    bool Copied = false;
    if (Peek() == '"') {
      ++At_;
      for (qsizetype RunStart = At_;;) {
        const qsizetype Quote = Text_.indexOf('"', At_);
        const qsizetype End = Quote < 0 ? Text_.size() : Quote;
        // Newlines inside quotes still advance the line count, so Record.Line of later records
        // stays physical.
        Line_ += static_cast<int>(Text_.sliced(At_, End - At_).count('\n'));
        At_ = End;
        if (Quote < 0) {
          Fail(Record, "a quoted field is not closed");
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
      Fail(Record, "text follows a closing quote");
    }
    // Unquoted text, or what follows a closing quote against the rules.
    const qsizetype Plain = At_;
    while (!AtFieldEnd()) {
      if (Peek() == '"') Fail(Record, "a quote inside a field that does not start with one");
      ++At_;
    }
    // An unquoted field with no stray text refers to Text without a copy.
    if (Plain == Start) return Raw(Start, At_);
    // After a closing quote, stray text is appended to the quoted content, and the record keeps
    // its error.
    return Field + Text_.sliced(Plain, At_ - Plain).toByteArray();
  }

  QByteArray Raw(qsizetype From, qsizetype To) const {
    // The bytes are not copied, so these fields live only as long as Text.
    return QByteArray::fromRawData(Text_.data() + From, To - From);
  }

  QByteArrayView Text_;
  qsizetype At_ = 0;
  int Line_ = 1;
};

}  // namespace

QList<TCsvRecord> ReadCsv(QByteArrayView Text) { return TCsvScanner(Text).Records(); }
