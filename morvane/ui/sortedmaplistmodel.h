#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// The list model of the map box: the names as they were given, and their order sorted without
// regard to case (lower-cased texts compared by character code; equal texts keep their given
// order). Keeping the names as given and only an order beside them means a new list of
// 100,000 names is sorted by small keys and never moved about, and the old one is released in
// the order it was made. The list changes only as a whole, through setMaps.
class SortedMapListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the whole list (one model reset).
    void setMaps(QStringList maps);
    // The names in their sorted order.
    QStringList maps() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    QStringList names_;
    std::vector<quint32> order_; // positions in names_ (a list model has at most INT_MAX rows)
};
