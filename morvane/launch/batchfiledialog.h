#pragma once

#include "launch/programstate.h"
#include "launch/prompter.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QFileSystemModel;

namespace Ui {
class frmBatchFile;
}

// "Create Batch File": a drive list (the file-system roots, and the home directory, which
// stands for "C:\", on POSIX), a directory tree starting at the current directory and the
// file name. After "OK" directory() and name() say where to write; name() is empty when the
// dialog was cancelled.
class frmBatchFile : public QDialog {
    Q_OBJECT

  public:
    frmBatchFile(const QString& patchName, const ProgramState& state, Prompter& prompter,
                 QWidget* parent = nullptr);
    ~frmBatchFile() override;

    QString directory() const { return directory_; }
    QString name() const { return name_; }

    void reject() override;

  private:
    QString ChosenDirectory() const;
    void ShowDrive(int index);
    void DriveChosen(int index);
    void Ok();

    std::unique_ptr<Ui::frmBatchFile> ui_;
    QFileSystemModel* model_;
    const ProgramState& state_;
    Prompter& prompter_;
    QString proposed_;
    int driveC_ = 0;
    bool followCurrent_ = true; // keep the current directory in view while the tree fills in
    QString directory_;
    QString name_;
};

// Shows frmBatchFile modally; when the user chose a file, `window` is disabled with the busy
// pointer, the line is built with `buildLine` and the batch file is written for the Quake 2
// directory (the current directory, which stays as it is). When `buildLine` gives no line (a
// value was refused) no file is written.
void MakeBatchFile(QWidget* window, const QString& patchName, const ProgramState& state,
                   Prompter& prompter, const std::function<std::optional<QString>()>& buildLine);
