#pragma once

#include <QLineEdit>

// A one-line edit box that takes only digits, Backspace and Enter from the keyboard; every
// other typed character, control characters included, is dropped before the box sees it.
// MaxLength limits what is typed; text set by the program is taken as it is.
class TIntEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)

  public:
    explicit TIntEdit(QWidget* parent = nullptr);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int maxLength_ = 0; // 0: no limit
};
