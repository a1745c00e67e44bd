#pragma once

#include <QComboBox>
#include <QWidget>

// Editable combo boxes keep exactly what was typed, as the classic boxes do. Qt's editable
// QComboBox completes typed text inline from its list (typing 192.168.1.1 with 192.168.1.10
// listed leaves 192.168.1.10) and adds the text to its list on Enter; both are switched off.
// Qt makes a new completer whenever a box becomes editable or gets a new line edit, so apply
// this after the box's layout is set up; every window applies it once to all its boxes.

inline void KeepTypedText(QComboBox* box) {
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
}

// KeepTypedText for every editable combo box inside `window`.
inline void KeepTypedTextInEditableBoxes(QWidget* window) {
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (box->isEditable())
            KeepTypedText(box);
    }
}
