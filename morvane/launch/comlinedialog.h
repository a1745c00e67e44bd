#pragma once

#include "launch/programstate.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class frmComLine;
}

// "Quake2 Command Line": shows the line `buildLine` gives (building it writes the server
// config while "Host Game" is selected) for editing; "Start Q2" hands the text as it stands to
// `runQuake2` and the viewer stays open.
class frmComLine : public QDialog {
    Q_OBJECT

  public:
    frmComLine(const ProgramState& state, const std::function<QString()>& buildLine,
               std::function<void(const QString&)> runQuake2, QWidget* parent = nullptr);
    ~frmComLine() override;

  private:
    std::unique_ptr<Ui::frmComLine> ui_;
    const ProgramState& state_;
    std::function<void(const QString&)> runQuake2_;
};
