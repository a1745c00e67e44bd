#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmFirstRun;
}

// The welcome window of a first start: the program's icon and title, a short text, and the
// buttons "Setup File Types" and "&OK".
class frmFirstRun : public QDialog {
    Q_OBJECT

  public:
    explicit frmFirstRun(QWidget* parent = nullptr);
    ~frmFirstRun() override;

  signals:
    // "Setup File Types" was clicked: the file associations dialog is to open, modally.
    void fileTypesRequested();

  private:
    std::unique_ptr<Ui::frmFirstRun> ui_;
};
