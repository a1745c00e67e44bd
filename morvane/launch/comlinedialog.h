#pragma once

#include "launch/programstate.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class frmComLine;
}

// "Quake2 Command Line": shows the line `buildLine` gives (building it writes the server
// config while "Host Game" is selected) for editing; "Start Q2" hands the text as it stands to
// `runQuake2` and the viewer stays open. When `buildLine` gives no line (a value was refused
// and the box has said so), lineBuilt() is false and the caller does not show the viewer.
class frmComLine : public QDialog {
    Q_OBJECT

  public:
    frmComLine(const ProgramState& state, const std::function<std::optional<QString>()>& buildLine,
               std::function<void(const QString&)> runQuake2, QWidget* parent = nullptr);
    ~frmComLine() override;

    bool lineBuilt() const { return lineBuilt_; }

  private:
    std::unique_ptr<Ui::frmComLine> ui_;
    const ProgramState& state_;
    std::function<void(const QString&)> runQuake2_;
    bool lineBuilt_ = false;
};
