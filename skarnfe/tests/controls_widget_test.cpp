/*
 * Exercises two custom controls through simulated input. TIntEdit filters what typing can put in
 * the box. TAlphaPanel lays out one tool button per letter in rows and rebuilds only those buttons
 * when its layout changes. It reports the chosen letter either as a latched toggle or as a plain
 * click.
 */
#include "ui/talphapanel.h"
#include "ui/tintedit.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(TIntEdit, TypingTakesDigitsBackspaceAndEnterOnly) {
    TIntEdit edit;
    // Letters and the minus sign are dropped, so only the digits land.
    QTest::keyClicks(&edit, "a1-2");
    EXPECT_EQ(edit.text(), "12");
    // Pasting with Ctrl+V and typing a space are refused as well.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Space);
    EXPECT_EQ(edit.text(), "12");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1");
    QSignalSpy entered(&edit, &QLineEdit::returnPressed);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1);
}

TEST(TIntEdit, LengthLimitAppliesToTypingOnly) {
    TIntEdit edit;
    edit.setMaxLength(1);
    QTest::keyClicks(&edit, "12");
    EXPECT_EQ(edit.text(), "1");
    edit.selectAll();
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.text(), "7");
    // setText bypasses both the digit filter and the length limit.
    edit.setText("123x");
    EXPECT_EQ(edit.text(), "123x");
}

// Collects every tool button's position, in the order findChildren returns them.
QList<QPoint> ButtonPositions(const TAlphaPanel& panel) {
    QList<QPoint> positions;
    for (const QToolButton* button : panel.findChildren<QToolButton*>())
        positions << button->pos();
    return positions;
}

TEST(TAlphaPanel, LaysOutLettersGapsAndRows) {
    TAlphaPanel panel;
    EXPECT_EQ(panel.size(), QSize(448, 22));
    panel.setAlphaButtons({"ABC", "D F"});
    // Buttons step 17 pixels from a margin of 2, both across and down; the blank in "D F" advances
    // only 9, which puts F at 28.
    EXPECT_EQ(ButtonPositions(panel), QList<QPoint>({{2, 2}, {19, 2}, {36, 2}, {2, 19}, {28, 19}}));
    EXPECT_EQ(panel.findChildren<QToolButton*>().at(4)->size(), QSize(18, 18));

    panel.setAlphaButtons({"A", "", "B"});
    // An empty row moves the next row down by 8 instead of 17, so B lands at 27.
    EXPECT_EQ(ButtonPositions(panel), QList<QPoint>({{2, 2}, {2, 27}}));

    panel.setAlphaButtons({"A ", "B"});
    EXPECT_EQ(ButtonPositions(panel), QList<QPoint>({{2, 2}, {2, 1}}));
}

// The panel rebuilds only the letter buttons it made: a window's own controls on it (the tool
// bar's buttons and page chooser) outlive every layout change.
TEST(TAlphaPanel, LayoutChangeRebuildsOnlyTheLetterButtons) {
    TAlphaPanel panel;
    panel.setAlphaButtons({"AB"});
    auto* other = new QToolButton(&panel);
    QSignalSpy gone(other, &QObject::destroyed);
    panel.setButtonWidth(18);
    panel.setButtonWidth(20);
    // The step is the button width less one: with width 20, B sits at 2 + 19 = 21.
    EXPECT_EQ(panel.FindButton('B')->pos(), QPoint(21, 2));
    panel.setAlphaButtons({"C"});
    EXPECT_EQ(gone.count(), 0);
    // The foreign button survives and C is the only letter button, so there are two in all.
    EXPECT_EQ(panel.findChildren<QToolButton*>().size(), 2);
    EXPECT_EQ(panel.FindButton('C')->pos(), QPoint(2, 2));
}

TEST(TAlphaPanel, CatchButtonsKeepOneLetterPressed) {
    TAlphaPanel panel;
    panel.setAlphaButtons({"AB"});
    panel.setCatchButtons(true);
    QSignalSpy changes(&panel, &TAlphaPanel::OnValueChange);
    QToolButton* a = panel.FindButton('A');
    QToolButton* b = panel.FindButton('B');

    a->click();
    EXPECT_EQ(panel.ActiveButton(), QChar('A'));
    EXPECT_TRUE(a->isChecked());
    a->click();
    EXPECT_TRUE(a->isChecked()) << "AllowAllUp off keeps it pressed";
    EXPECT_EQ(panel.ActiveButton(), QChar('A'));
    b->click();
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());

    // With AllowAllUp on, clicking the pressed letter releases it and the active letter becomes
    // empty.
    panel.setAllowAllUp(true);
    panel.setActiveButton('B');
    EXPECT_TRUE(b->isChecked());
    b->click();
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(panel.ActiveButton(), QChar());
    panel.setActiveButton('A');
    EXPECT_TRUE(a->isChecked());
    panel.setActiveButton(QChar());
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(changes.count(), 7);
}

TEST(TAlphaPanel, WithoutCatchButtonsEveryClickSetsTheLetter) {
    TAlphaPanel panel;
    panel.setAlphaButtons({"XY"});
    QSignalSpy changes(&panel, &TAlphaPanel::OnValueChange);
    panel.FindButton('Y')->click();
    panel.FindButton('Y')->click();
    EXPECT_EQ(panel.ActiveButton(), QChar('Y'));
    EXPECT_FALSE(panel.FindButton('Y')->isChecked());
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
