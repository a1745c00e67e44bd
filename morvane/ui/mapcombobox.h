#pragma once

#include <QComboBox>
#include <QStringList>

class SortedMapListModel;

// The editable map box of the launch window. Its list is always sorted in ascending order
// without regard to case (lower-cased texts compared by character code; equal texts keep
// the order in which they were added) and may hold the same name more than once. Maps are
// added in batches and sorted once per batch, so filling it with 100,000 names is fast.
// Its text is free: it need not be an entry of the list, typing never completes it, and
// Enter never adds it to the list. The list changes only through the functions below (the
// combo box's own item insertion and removal do nothing).
class MapComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit MapComboBox(QWidget* parent = nullptr);

    // Replaces the list by `maps`; the text stays and no change of it is signalled.
    void setMaps(QStringList maps);
    // Adds `maps` to the list in their sorted places; the text stays.
    void addMaps(const QStringList& maps);
    // Empties the list and the text.
    void clearMaps();
    // Sorts the list again (the order it always keeps).
    void sortMaps();
    // The entries of the list in their order.
    QStringList maps() const;

  signals:
    // The text changed because the user typed or the program set it; choosing an entry from
    // the list does not count as a change.
    void mapTextChanged(const QString& text);

  private:
    void onEditTextChanged(const QString& text);

    SortedMapListModel* model_;
    int lastIndex_ = -1;
};
