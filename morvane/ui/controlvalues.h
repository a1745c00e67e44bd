#pragma once

#include "ui/comboitems.h"

#include <QCheckBox>
#include <QComboBox>

#include <cstddef>

// How the launch window's controls hold the values of LaunchSettings.

// Check box values are 0 (unchecked), 1 (checked) and 2 (greyed).
inline int CheckValue(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

inline void SetCheckValue(QCheckBox* box, int value) {
    box->setCheckState(value == 1   ? Qt::Checked
                       : value == 2 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
}

template <typename Values, typename Boxes>
void ReadCheckValues(Values& values, const Boxes& boxes) {
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = CheckValue(boxes[i]);
}

template <typename Values, typename Boxes>
void WriteCheckValues(const Values& values, const Boxes& boxes) {
    for (std::size_t i = 0; i < values.size(); ++i)
        SetCheckValue(boxes[i], values[i]);
}

// Sets a history box's list, refilled only when it differs, and its text.
inline void SetComboItems(QComboBox* combo, const QStringList& items, const QString& text) {
    if (ComboItems(combo) != items) {
        combo->clear();
        combo->addItems(items);
    }
    combo->setEditText(text);
}

// Sets a combo box's list and text without firing item selections as changes.
inline void SetComboList(QComboBox* combo, const QStringList& items, const QString& text) {
    combo->clear();
    combo->addItems(items);
    combo->setEditText(text);
}
