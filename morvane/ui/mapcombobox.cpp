/*
 * Puts a SortedMapListModel under an editable combo box. Every list change goes through setMaps,
 * which replaces the model's whole list with signals blocked and then puts the text back.
 * lastIndex_ follows currentIndexChanged, so onEditTextChanged can tell typing apart from choosing
 * an entry.
 */
#include "ui/mapcombobox.h"

#include "ui/editablecombo.h"
#include "ui/sortedmaplistmodel.h"

#include <QListView>
#include <QSignalBlocker>

MapComboBox::MapComboBox(QWidget* parent)
    : QComboBox(parent), model_(new SortedMapListModel(this)) {
    setModel(model_);
    setEditable(true);
    KeepTypedText(this);
    // Sizing to the contents would measure every entry of a very long list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Uniform item sizes are set only when the view is a QListView.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    connect(this, &QComboBox::editTextChanged, this, &MapComboBox::onEditTextChanged);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { lastIndex_ = index; });
}

void MapComboBox::setMaps(QStringList maps) {
    const QString text = currentText();
    {
        const QSignalBlocker blocker(this);
        model_->setMaps(std::move(maps));
        // With index -1 no entry is selected, so the restored text remains free text.
        setCurrentIndex(-1);
        setEditText(text);
    }
    // The currentIndexChanged signal was blocked, so lastIndex_ is set here by hand to match the
    // index of -1.
    lastIndex_ = -1;
}

void MapComboBox::addMaps(const QStringList& maps) {
    if (!maps.isEmpty())
        setMaps(model_->maps() + maps);
}

void MapComboBox::clearMaps() {
    setMaps({});
    // The clear runs after setMaps has released its blocker, so emptying the text is signalled.
    clearEditText();
}

void MapComboBox::sortMaps() {
    setMaps(model_->maps());
}

QStringList MapComboBox::maps() const {
    return model_->maps();
}

void MapComboBox::onEditTextChanged(const QString& text) {
    // Choosing an entry moves the current index before the text follows it.
    if (currentIndex() == lastIndex_)
        emit mapTextChanged(text);
}
