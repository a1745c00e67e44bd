#pragma once

#include "launch/launcheroptions.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmFlood;
}

// "Flood Settings": the three chat-flood options. However the dialog closes, each option takes
// the number at the start of its field, rounded to a whole number and held to the 16-bit
// range the options have (-32768 to 32767).
class frmFlood : public QDialog {
    Q_OBJECT

  public:
    explicit frmFlood(LauncherOptions& options, QWidget* parent = nullptr);
    ~frmFlood() override;

    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<Ui::frmFlood> ui_;
    LauncherOptions& options_;
};
