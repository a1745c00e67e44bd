#pragma once

#include <QFont>
#include <QFrame>
#include <QPointer>
#include <QStringList>

class QToolButton;

// A raised panel that can lay out a grid of one-letter speed buttons from lines of text
// (AlphaButtons: every character but a blank is a button, a blank a gap, an empty line an
// empty row) and reports the letter chosen (ActiveButton, code 0 for none). With CatchButtons
// the letters stay pressed one at a time; AllowAllUp lets the pressed one be released.
class TAlphaPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QStringList AlphaButtons READ AlphaButtons WRITE setAlphaButtons)
    Q_PROPERTY(QChar ActiveButton READ ActiveButton WRITE setActiveButton)
    Q_PROPERTY(bool CatchButtons READ CatchButtons WRITE setCatchButtons)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(QFont ButtonFont READ ButtonFont WRITE setButtonFont)
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE setButtonWidth)
    Q_PROPERTY(int ButtonHeight READ ButtonHeight WRITE setButtonHeight)
    Q_PROPERTY(int ButtonLeftMargin READ ButtonLeftMargin WRITE setButtonLeftMargin)
    Q_PROPERTY(int ButtonTopMargin READ ButtonTopMargin WRITE setButtonTopMargin)
    Q_PROPERTY(int ButtonXSpacing READ ButtonXSpacing WRITE setButtonXSpacing)
    Q_PROPERTY(int ButtonYSpacing READ ButtonYSpacing WRITE setButtonYSpacing)
    Q_PROPERTY(int BlankXSize READ BlankXSize WRITE setBlankXSize)
    Q_PROPERTY(int BlankYSize READ BlankYSize WRITE setBlankYSize)

  public:
    explicit TAlphaPanel(QWidget* parent = nullptr);

    QStringList AlphaButtons() const { return alphaButtons_; }
    // Rebuilds the buttons, clears ActiveButton and reports a value change.
    void setAlphaButtons(const QStringList& lines);
    QChar ActiveButton() const { return activeButton_; }
    void setActiveButton(QChar letter);
    bool CatchButtons() const { return catchButtons_; }
    void setCatchButtons(bool catchButtons);
    bool AllowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allowAllUp);
    QFont ButtonFont() const { return buttonFont_; }
    void setButtonFont(const QFont& font);

    // The layout properties; a new value rebuilds the letter buttons.
    int ButtonWidth() const { return buttonWidth_; }
    void setButtonWidth(int value) { SetLayoutValue(buttonWidth_, quint16(value)); }
    int ButtonHeight() const { return buttonHeight_; }
    void setButtonHeight(int value) { SetLayoutValue(buttonHeight_, quint16(value)); }
    int ButtonLeftMargin() const { return buttonLeftMargin_; }
    void setButtonLeftMargin(int value) { SetLayoutValue(buttonLeftMargin_, quint16(value)); }
    int ButtonTopMargin() const { return buttonTopMargin_; }
    void setButtonTopMargin(int value) { SetLayoutValue(buttonTopMargin_, quint16(value)); }
    int ButtonXSpacing() const { return buttonXSpacing_; }
    void setButtonXSpacing(int value) { SetLayoutValue(buttonXSpacing_, value); }
    int ButtonYSpacing() const { return buttonYSpacing_; }
    void setButtonYSpacing(int value) { SetLayoutValue(buttonYSpacing_, value); }
    int BlankXSize() const { return blankXSize_; }
    void setBlankXSize(int value) { SetLayoutValue(blankXSize_, quint16(value)); }
    int BlankYSize() const { return blankYSize_; }
    void setBlankYSize(int value) { SetLayoutValue(blankYSize_, quint16(value)); }

    // The after-loading step, run once the panel and its children exist: BuildButtons.
    void Loaded() { BuildButtons(); }
    // Lays out the letter buttons of AlphaButtons (earlier ones are not removed).
    void BuildButtons();
    // Destroys the letter buttons the panel made; other controls placed on it stay.
    void ClearButtons();
    // The speed button among the children, last first, whose tag is the letter's code.
    QToolButton* FindButton(QChar letter) const;

  signals:
    void OnValueChange(QObject* sender);

  private:
    template <typename T> void SetLayoutValue(T& field, T value) {
        if (field == value)
            return;
        field = value;
        ClearButtons();
        BuildButtons();
    }
    void UpdateButtons();
    void ButtonClick(QToolButton* button);
    QList<QToolButton*> SpeedButtons() const;

    QStringList alphaButtons_;
    QChar activeButton_;
    bool catchButtons_ = false;
    bool allowAllUp_ = false;
    QFont buttonFont_;
    quint16 buttonWidth_ = 18;
    quint16 buttonHeight_ = 18;
    quint16 buttonLeftMargin_ = 2;
    quint16 buttonTopMargin_ = 2;
    int buttonXSpacing_ = -1;
    int buttonYSpacing_ = -1;
    quint16 blankXSize_ = 9;
    quint16 blankYSize_ = 9;
    QPointer<QToolButton> lastButton_;
    QList<QPointer<QToolButton>> letterButtons_;
};
