#include "ui/sortedmaplistmodel.h"

#include <algorithm>
#include <array>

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

// The first eight characters of the lower-cased text, one byte each, packed into one number
// so that a smaller number means a smaller text. A character from U+00FF up is stored as
// 0xFF together with every byte after it: two texts whose numbers differ then compare as the
// numbers do, and only texts with equal numbers need comparing in full.
quint64 LoweredPrefix(QStringView lowered) {
    quint64 prefix = 0;
    bool saturated = false;
    for (qsizetype k = 0; k < 8; ++k) {
        char16_t c = k < lowered.size() ? LowerAscii(lowered[k].unicode()) : 0;
        if (saturated || c >= 0xFF) {
            saturated = true;
            c = 0xFF;
        }
        prefix = (prefix << 8) | c;
    }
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

// Sorts the positions in `order` by their prefixes, equal prefixes keeping their order: a
// byte-wise radix sort from the last byte to the first, skipping the bytes all prefixes share.
void RadixSort(const std::vector<quint64>& prefixes, std::vector<quint32>& order) {
    std::vector<quint32> buffer(order.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<qsizetype, 257> offsets{};
        for (quint32 i : order)
            ++offsets[((prefixes[i] >> shift) & 0xFF) + 1];
        if (std::find(offsets.begin(), offsets.end(), qsizetype(order.size())) != offsets.end())
            continue;
        for (int b = 0; b < 256; ++b)
            offsets[b + 1] += offsets[b];
        for (quint32 i : order)
            buffer[offsets[(prefixes[i] >> shift) & 0xFF]++] = i;
        order.swap(buffer);
    }
}

// The order of the texts sorted without regard to case: by the lower-cased texts compared by
// character code, equal texts in their given order. Their prefixes (the first eight lower-cased
// characters) are sorted in linear time; whole texts are compared only within a run of equal
// prefixes.
std::vector<quint32> SortedOrder(const QStringList& maps) {
    std::vector<quint64> prefixes;
    prefixes.reserve(maps.size());
    for (const QString& map : maps)
        prefixes.push_back(IsAscii(map) ? LoweredPrefix(map) : LoweredPrefix(map.toLower()));
    std::vector<quint32> order(maps.size());
    for (qsizetype i = 0; i < maps.size(); ++i)
        order[i] = quint32(i);
    RadixSort(prefixes, order);
    for (auto run = order.begin(); run != order.end();) {
        const quint64 prefix = prefixes[*run];
        const auto end =
            std::find_if(run, order.end(), [&](quint32 i) { return prefixes[i] != prefix; });
        if (end - run > 1)
            std::stable_sort(run, end, [&maps](quint32 a, quint32 b) {
                return CompareLowered(maps[a], maps[b]) < 0;
            });
        run = end;
    }
    return order;
}

} // namespace

void SortedMapListModel::setMaps(QStringList maps) {
    std::vector<quint32> order = SortedOrder(maps);
    beginResetModel();
    names_ = std::move(maps);
    order_ = std::move(order);
    endResetModel();
}

QStringList SortedMapListModel::maps() const {
    QStringList sorted;
    sorted.reserve(names_.size());
    for (quint32 i : order_)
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
