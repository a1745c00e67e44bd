#pragma once

#include "launch/launcheroptions.h"
#include "launch/programstate.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmAlowDownload;
}

// "Allow Download Settings": the five download options. However the dialog closes, the
// options take the box values.
class frmAlowDownload : public QDialog {
    Q_OBJECT

  public:
    frmAlowDownload(LauncherOptions& options, const ProgramState& state, QWidget* parent = nullptr);
    ~frmAlowDownload() override;

    void done(int result) override;

  private:
    // The four detail boxes are enabled exactly while "Allow Download" is checked.
    void AlowDL(bool on);

    std::unique_ptr<Ui::frmAlowDownload> ui_;
    LauncherOptions& options_;
};
