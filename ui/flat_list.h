// A fixed choice list drawn flat: the user only picks among its entries, each shown as its
// text in a row of a fixed height.
#pragma once

#include <QComboBox>

class TFlatList : public QComboBox {
  Q_OBJECT

 public:
  TFlatList(int EntryHeight, QWidget* Parent = nullptr);

  int EntryHeight() const { return EntryHeight_; }

  void showPopup() override;
  void hidePopup() override;

 private:
  const int EntryHeight_;
  bool EntriesDrawnFlat_ = false;
};
