#include "ui/mapcombobox.h"

#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>

#include <algorithm>
#include <vector>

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

// Sorts in place without regard to case: by the lower-cased texts compared by character code,
// equal texts in their given order. Small keys (the first four lower-cased characters and the
// position) are sorted, the whole texts compared only when the keys tie, and the texts then
// moved into their places, so nothing but the keys is allocated.
void SortWithoutCase(QStringList& maps) {
    struct Key {
        quint64 prefix;
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(maps.size());
    for (qsizetype i = 0; i < maps.size(); ++i) {
        const QString& map = std::as_const(maps)[i];
        keys.push_back({IsAscii(map) ? LoweredPrefix(map) : LoweredPrefix(map.toLower()), i});
    }
    std::sort(keys.begin(), keys.end(), [&maps](const Key& a, const Key& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int order =
            CompareLowered(std::as_const(maps)[a.index], std::as_const(maps)[b.index]);
        return order != 0 ? order < 0 : a.index < b.index;
    });
    // Entry i of the sorted list is entry keys[i].index of the given one: follow each cycle of
    // the permutation once.
    QString* texts = maps.data();
    std::vector<bool> placed(keys.size());
    for (qsizetype start = 0; start < maps.size(); ++start) {
        if (placed[start])
            continue;
        QString first = std::move(texts[start]);
        qsizetype i = start;
        while (keys[i].index != start) {
            texts[i] = std::move(texts[keys[i].index]);
            placed[i] = true;
            i = keys[i].index;
        }
        texts[i] = std::move(first);
        placed[i] = true;
    }
}

} // namespace

MapComboBox::MapComboBox(QWidget* parent) : QComboBox(parent), model_(new QStringListModel(this)) {
    setModel(model_);
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Sizing to the contents would measure every entry of a very long list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    connect(this, &QComboBox::editTextChanged, this, &MapComboBox::onEditTextChanged);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { lastIndex_ = index; });
}

void MapComboBox::setMaps(QStringList maps) {
    const QString text = currentText();
    {
        const QSignalBlocker blocker(this);
        SortWithoutCase(maps);
        model_->setStringList(maps);
        setCurrentIndex(-1);
        setEditText(text);
    }
    lastIndex_ = -1;
}

void MapComboBox::addMaps(const QStringList& maps) {
    if (!maps.isEmpty())
        setMaps(model_->stringList() + maps);
}

void MapComboBox::clearMaps() {
    setMaps({});
    clearEditText();
}

void MapComboBox::sortMaps() {
    setMaps(model_->stringList());
}

QStringList MapComboBox::maps() const {
    return model_->stringList();
}

void MapComboBox::onEditTextChanged(const QString& text) {
    // Choosing an entry moves the current index before the text follows it.
    if (currentIndex() == lastIndex_)
        emit mapTextChanged(text);
}
