#include "ui/sortedmaplistmodel.h"

#include <algorithm>

namespace {

bool IsAscii(QStringView text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

char16_t LowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// The first four characters of the lower-cased text packed into one number, so that numbers
// compare like the texts they start.
quint64 LoweredPrefix(QStringView lowered) {
    quint64 prefix = 0;
    for (qsizetype k = 0; k < 4; ++k)
        prefix = (prefix << 16) | (k < lowered.size() ? LowerAscii(lowered[k].unicode()) : 0);
    return prefix;
}

// Orders two texts by their lower-cased forms compared by character code.
int CompareLowered(const QString& a, const QString& b) {
    if (!IsAscii(a) || !IsAscii(b))
        return QStringView(a.toLower()).compare(QStringView(b.toLower()), Qt::CaseSensitive);
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype k = 0; k < common; ++k) {
        const char16_t x = LowerAscii(a[k].unicode());
        const char16_t y = LowerAscii(b[k].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The order of the texts sorted without regard to case: by the lower-cased texts compared by
// character code, equal texts in their given order. Small keys (the first four lower-cased
// characters and the position) are sorted; whole texts are compared only when keys tie.
std::vector<qsizetype> SortedOrder(const QStringList& maps) {
    struct Key {
        quint64 prefix;
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(maps.size());
    for (qsizetype i = 0; i < maps.size(); ++i) {
        const QString& map = maps[i];
        keys.push_back({IsAscii(map) ? LoweredPrefix(map) : LoweredPrefix(map.toLower()), i});
    }
    std::sort(keys.begin(), keys.end(), [&maps](const Key& a, const Key& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int order = CompareLowered(maps[a.index], maps[b.index]);
        return order != 0 ? order < 0 : a.index < b.index;
    });
    std::vector<qsizetype> order;
    order.reserve(keys.size());
    for (const Key& key : keys)
        order.push_back(key.index);
    return order;
}

} // namespace

void SortedMapListModel::setMaps(QStringList maps) {
    std::vector<qsizetype> order = SortedOrder(maps);
    beginResetModel();
    names_ = std::move(maps);
    order_ = std::move(order);
    endResetModel();
}

QStringList SortedMapListModel::maps() const {
    QStringList sorted;
    sorted.reserve(names_.size());
    for (qsizetype i : order_)
        sorted.append(names_[i]);
    return sorted;
}

int SortedMapListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(order_.size());
}

QVariant SortedMapListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return names_[order_[index.row()]];
}
