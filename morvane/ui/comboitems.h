#pragma once

#include <QComboBox>
#include <QStringList>

// The texts of a combo box's list, in list order.
inline QStringList ComboItems(const QComboBox* combo) {
    QStringList items;
    items.reserve(combo->count());
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
