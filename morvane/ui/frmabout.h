#pragma once

#include <QDialog>

class Prompter;

namespace Ui {
class frmAbout;
}

// The about box: the logo, the maker's web address as a link and an OK button. Without its
// OK button it serves as the splash screen while the launcher loads.
class frmAbout : public QDialog {
    Q_OBJECT

  public:
    frmAbout(Prompter& prompter, QWidget* parent = nullptr);
    ~frmAbout() override;

    void ShowAsSplash();
    void lblWebSite_Click();
    Ui::frmAbout* form() const { return ui; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Prompter& prompter_;
    Ui::frmAbout* ui;
};
