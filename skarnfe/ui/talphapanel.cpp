/*
 * Lays out one-letter tool buttons from the AlphaButtons lines, keeps the chosen letter and emits
 * OnValueChange whenever that letter is set or a button is clicked. Each button the panel makes
 * carries its letter's code in a Tag property. The group index and AllowAllUp are kept as dynamic
 * properties on the buttons, and UpdateButtons rewrites them from CatchButtons and AllowAllUp.
 * BuildButtons only adds buttons, so a rebuild first needs ClearButtons, which deletes just the
 * buttons listed in letterButtons_. Clicks reach ButtonClick, where a press in CatchButtons mode
 * releases every other button.
 */
#include "ui/talphapanel.h"

#include <QToolButton>

namespace {

// A speed button's group index and the AllowAllUp of its group live on the button.
constexpr const char* GroupIndex = "GroupIndex";
constexpr const char* GroupAllowsAllUp = "AllowAllUp";
constexpr const char* Tag = "Tag";

// A button whose group index is 0 cannot stay down, so outside CatchButtons mode every press
// request becomes a release.
void SetDown(QToolButton* button, bool down) {
    if (button->property(GroupIndex).toInt() == 0)
        down = false;
    button->setChecked(down);
}

} // namespace

TAlphaPanel::TAlphaPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    resize(448, 22);
    // New letter buttons use a default tool button's font until setButtonFont changes it.
    buttonFont_ = QToolButton().font();
}

// Every tool button directly on the panel, including ones it did not make, in child order; mode,
// font and release changes reach all of them.
QList<QToolButton*> TAlphaPanel::SpeedButtons() const {
    return findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
}

// BuildButtons already runs UpdateButtons, which presses the old active letter if the new lines
// contain it; clearing activeButton_ and updating again leaves every button up.
void TAlphaPanel::setAlphaButtons(const QStringList& lines) {
    ClearButtons();
    alphaButtons_ = lines;
    BuildButtons();
    activeButton_ = QChar();
    UpdateButtons();
    emit OnValueChange(this);
}

// Outside CatchButtons no button changes, yet the letter is stored and reported. A letter with no
// button is stored too. A null letter releases the previous letter's button.
void TAlphaPanel::setActiveButton(QChar letter) {
    if (catchButtons_ && letter.isNull()) {
        if (QToolButton* button = FindButton(activeButton_))
            SetDown(button, false);
    } else if (catchButtons_) {
        if (QToolButton* button = FindButton(letter)) {
            for (QToolButton* other : SpeedButtons()) {
                if (other != button && other->property(GroupIndex) == button->property(GroupIndex))
                    SetDown(other, false);
            }
            SetDown(button, true);
        }
    }
    activeButton_ = letter;
    emit OnValueChange(this);
}

void TAlphaPanel::setCatchButtons(bool catchButtons) {
    if (catchButtons_ == catchButtons)
        return;
    catchButtons_ = catchButtons;
    UpdateButtons();
}

// The flag is written onto lastButton_ by UpdateButtons and read only in CatchButtons mode, so
// outside that mode the update waits for setCatchButtons or a rebuild.
void TAlphaPanel::setAllowAllUp(bool allowAllUp) {
    if (allowAllUp_ == allowAllUp)
        return;
    allowAllUp_ = allowAllUp;
    if (catchButtons_)
        UpdateButtons();
}

// Applies to every direct tool button now; buttons built later take buttonFont_.
void TAlphaPanel::setButtonFont(const QFont& font) {
    for (QToolButton* button : SpeedButtons())
        button->setFont(font);
    buttonFont_ = font;
}

void TAlphaPanel::ClearButtons() {
    // A button destroyed elsewhere leaves a null guarded pointer, and deleting null does nothing.
    for (const QPointer<QToolButton>& button : std::as_const(letterButtons_))
        delete button.data();
    letterButtons_.clear();
    lastButton_ = nullptr;
}

void TAlphaPanel::BuildButtons() {
    // With the defaults (margins 2, buttons 18 by 18, spacings -1, blanks 9), the line "AB C" puts
    // A at x 2 and B at x 19; the blank moves x from 36 to 45, so C sits at 45. The next row
    // starts at y 2 + 18 - 1 = 19, and an empty line adds 9 - 1 = 8.
    int x = buttonLeftMargin_;
    int y = buttonTopMargin_;
    lastButton_ = nullptr;
    for (const QString& line : std::as_const(alphaButtons_)) {
        if (line.isEmpty()) {
            y += blankYSize_ + buttonYSpacing_;
            continue;
        }
        bool lastMadeButton = false;
        for (const QChar c : line) {
            lastMadeButton = c != ' ';
            if (!lastMadeButton) {
                x += blankXSize_;
                continue;
            }
            auto* button = new QToolButton(this);
            button->setGeometry(x, y, buttonWidth_, buttonHeight_);
            button->setText(c);
            button->setProperty(Tag, int(c.unicode()));
            button->setFont(buttonFont_);
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this, [this, button] { ButtonClick(button); });
            button->show();
            x += buttonWidth_ + buttonXSpacing_;
            // Ends as the last button made; it carries the AllowAllUp that ButtonClick reads for
            // the whole group.
            lastButton_ = button;
            letterButtons_.append(button);
        }
        // A row ending in a blank advances by the spacing alone, so the next row overlaps it.
        y += (lastMadeButton ? buttonHeight_ : 0) + buttonYSpacing_;
        x = buttonLeftMargin_;
    }
    UpdateButtons();
}

void TAlphaPanel::UpdateButtons() {
    // After this call the last button's AllowAllUp equals allowAllUp_.
    if (lastButton_)
        lastButton_->setProperty(GroupAllowsAllUp, true);
    for (QToolButton* button : SpeedButtons()) {
        // Group 1 in CatchButtons mode, 0 otherwise, so outside that mode SetDown releases
        // everything.
        button->setProperty(GroupIndex, catchButtons_ ? 1 : 0);
        button->setCheckable(catchButtons_);
        SetDown(button, false);
    }
    if (lastButton_ && !allowAllUp_)
        lastButton_->setProperty(GroupAllowsAllUp, false);
    // Without CatchButtons this passes false, and the active letter's button stays up.
    if (!activeButton_.isNull()) {
        if (QToolButton* button = FindButton(activeButton_))
            SetDown(button, catchButtons_);
    }
}

QToolButton* TAlphaPanel::FindButton(QChar letter) const {
    const QList<QToolButton*> buttons = SpeedButtons();
    // Searching from the last child makes a later button win when two lines hold the same letter.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if ((*it)->property(Tag).toInt() == letter.unicode())
            return *it;
    }
    return nullptr;
}

// When lastButton_ is gone, the group counts as not allowing all up, so a second click cannot
// release a pressed button.
void TAlphaPanel::ButtonClick(QToolButton* button) {
    if (catchButtons_) {
        // The click has toggled the button; a pressed button of a group that does not allow
        // all up stays pressed, and a newly pressed one releases the others.
        if (!button->isChecked() &&
            !(lastButton_ && lastButton_->property(GroupAllowsAllUp).toBool()))
            button->setChecked(true);
        if (button->isChecked()) {
            for (QToolButton* other : SpeedButtons()) {
                if (other != button)
                    SetDown(other, false);
            }
        }
        // A released button leaves no active letter.
        activeButton_ =
            button->isChecked() ? QChar(char16_t(button->property(Tag).toInt())) : QChar();
    } else {
        // Each click chooses its letter again, even the same letter, and still reports a change.
        activeButton_ = QChar(char16_t(button->property(Tag).toInt()));
    }
    emit OnValueChange(this);
}
