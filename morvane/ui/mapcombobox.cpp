#include "ui/mapcombobox.h"

#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

QStringList SortedWithoutCase(const QStringList& maps) {
    QStringList keys;
    keys.reserve(maps.size());
    for (const QString& map : maps)
        keys.append(map.toLower());
    std::vector<qsizetype> order(maps.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    QStringList sorted;
    sorted.reserve(maps.size());
    for (qsizetype i : order)
        sorted.append(maps[i]);
    return sorted;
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
        model_->setStringList(SortedWithoutCase(maps));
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
