// "Add New Alias" and "Edit Alias" refuse texts the address book file cannot keep on a line
// of their own (a pasted line break would shift every later entry on the next read).
#include "content/addressbookdialog.h"
#include "content/editaliasdialog.h"
#include "content/newaliasdialog.h"
#include "launch/programstate.h"

#include "support/modalaction.h"
#include "support/scriptedprompter.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct RefusedText {
    const char* alias;
    const char* address;
    const char* refusal; // the box's first line
    const char* focus;   // the field that gets the focus back
};

const RefusedText kRefused[] = {
    {"evil\nquit", "1.2.3.4", "'Alias' holds a line break.", "txtNewName"},
    {"home", "1.2.3.4\r", "'Address' holds a line break.", "txtNewAddress"},
    {"home", "1.2.3.4\t27910", "'Address' holds a control character (code 9).", "txtNewAddress"},
    {"a\x01", "1.2.3.4\n5.6.7.8", "'Alias' holds a control character (code 1).", "txtNewName"},
};

const QString kWhy = "\r\nThe address book keeps every alias and address on a line of its own."
                     "\r\nPlease remove it and try again.";

// Types the texts into an alias dialog and clicks OK: the dialog stays open with the box shown
// and the focus back in the field; then Cancel.
template <typename Dialog> void RefuseAndCancel(Dialog* window, const RefusedText& c) {
    window->template findChild<QLineEdit*>("txtNewName")->setText(c.alias);
    window->template findChild<QLineEdit*>("txtNewAddress")->setText(c.address);
    window->template findChild<QPushButton*>("cmdOK")->click();
    EXPECT_TRUE(window->isVisible()) << c.refusal;
    EXPECT_EQ(window->focusWidget()->objectName(), c.focus) << c.refusal;
    window->template findChild<QPushButton*>("cmdCancel")->click();
}

// Opens the alias dialog `Dialog` from the address book window with `open` (the name of the
// button) for each refused text.
template <typename Dialog> void ExpectEveryTextRefused(const char* open) {
    const ProgramState program;
    AddressBook book{{"zeta", "1.1.1.1"}};
    const AddressBook before = book;
    for (const RefusedText& c : kRefused) {
        ScriptedPrompter prompter;
        prompter.answer(Prompter::Answer::Ok);
        frmAddressBook dialog(book, program, prompter, [](const QString&) {});
        dialog.findChild<QListWidget*>("lstName")->setCurrentRow(0);
        ModalAction<Dialog> act([&c](Dialog* window) { RefuseAndCancel(window, c); });
        dialog.findChild<QPushButton*>(open)->click();
        EXPECT_TRUE(act.done());
        ASSERT_EQ(prompter.calls().size(), 1) << c.refusal;
        EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
        EXPECT_EQ(prompter.calls()[0].title, "Invalid Character");
        EXPECT_EQ(prompter.calls()[0].text, c.refusal + kWhy);
        EXPECT_EQ(book, before) << c.refusal;
    }
}

TEST(AliasDialogsTest, AddRefusesControlCharacters) {
    ExpectEveryTextRefused<frmNew>("cmdAdd");
}

TEST(AliasDialogsTest, EditRefusesControlCharacters) {
    ExpectEveryTextRefused<frmEditAlias>("cmdEdit");
}

} // namespace
