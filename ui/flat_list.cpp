#include "ui/flat_list.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPainter>
#include <QPen>
#include <QStyleOptionViewItem>

#include "ui/list_accessible.h"

namespace {

constexpr int TextIndent = 2;

// An entry as its text at the top of its row, 2 pixels from the left edge; the highlighted one
// in the highlight colours, with a dotted frame while its list has the keyboard focus.
class TEntryDelegate : public QAbstractItemDelegate {
 public:
  TEntryDelegate(int EntryHeight, QObject* Parent)
      : QAbstractItemDelegate(Parent), EntryHeight_(EntryHeight) {}

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    const bool Selected = Option.state & QStyle::State_Selected;
    Painter->save();
    Painter->fillRect(Option.rect,
                      Option.palette.brush(Selected ? QPalette::Highlight : QPalette::Base));
    if (Selected && (Option.state & QStyle::State_HasFocus)) {
      Painter->setPen(QPen(Option.palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
      Painter->drawRect(Option.rect.adjusted(0, 0, -1, -1));
    }
    Painter->setFont(Option.font);
    Painter->setPen(Option.palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->drawText(Option.rect.adjusted(TextIndent, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      Index.data(Qt::DisplayRole).toString());
    Painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const int Width = Option.fontMetrics.horizontalAdvance(Index.data(Qt::DisplayRole).toString());
    return {TextIndent + Width + TextIndent, EntryHeight_};
  }

 private:
  const int EntryHeight_;
};

}  // namespace

TFlatList::TFlatList(int EntryHeight, QWidget* Parent)
    : QComboBox(Parent), EntryHeight_(EntryHeight) {}

void TFlatList::showPopup() {
  // The list of entries is made at its first opening; making it earlier would slow the start.
  if (!EntriesDrawnFlat_) {
    setItemDelegate(new TEntryDelegate(EntryHeight_, this));
    EntriesDrawnFlat_ = true;
  }
  QComboBox::showPopup();
  TellExpandedChanged(this);
}

void TFlatList::hidePopup() {
  QComboBox::hidePopup();
  TellExpandedChanged(this);
}
