/*
 * Lets the user pick a directory and name for a batch file, then writes it. The drive combo holds
 * root paths as item data, and the tree shows a QFileSystemModel rooted at the chosen drive. Ok
 * checks the name, asks before overwriting and only then stores directory_ and name_, while reject
 * clears them, so MakeBatchFile tells a choice from a cancel by name() alone.
 */
#include "launch/batchfiledialog.h"

#include "launch/batchfile.h"
#include "platform/winpath.h"

#include "ui_frmbatchfile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QTimer>

namespace {

// The drives offered: the file-system roots, and on POSIX the home directory for "C:\".
QStringList Drives() {
    QStringList drives;
    for (const QFileInfo& drive : QDir::drives()) {
        drives << drive.absoluteFilePath();
    }
#ifndef Q_OS_WIN
    drives << QDir::cleanPath(platform::DriveCRoot());
#endif
    return drives;
}

bool IsUnder(const QString& path, const QString& root) {
    // A slash is added unless root already ends in one, so "/" works as given and "/ab" is not
    // taken as under "/a".
    return path == root ||
           path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

frmBatchFile::frmBatchFile(const QString& patchName, const ProgramState& state, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmBatchFile>()),
      model_(new QFileSystemModel(this)), state_(state), prompter_(prompter) {
    ui_->setupUi(this);
    setFixedSize(sizeHint());
    state.DebugLog(QStringLiteral("Creating a batch file"));

    // Directories only, without "." and "..", plus drives; an empty root path starts the model at
    // the top, above every drive.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QString());
    ui_->dirBatch->setModel(model_);
    // Only the name column stays; the size, type and date columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column) {
        ui_->dirBatch->hideColumn(column);
    }

    // The drive holding the current directory is the one most specific to it.
    const QString current = platform::CurrentDirectory();
    const QStringList drives = Drives();
    int currentDrive = 0;
    for (int i = 0; i < drives.size(); ++i) {
        ui_->drvBatch->addItem(QDir::toNativeSeparators(drives[i]), drives[i]);
        // driveC_ is the drive whose Windows form is "C:" or "C:\", the home directory on POSIX;
        // it stays 0 when none matches, and DriveChosen falls back to it.
        if (WindowsDirectoryText(drives[i]).startsWith(QLatin1String("C:"), Qt::CaseInsensitive) &&
            WindowsDirectoryText(drives[i]).size() <= 3) {
            driveC_ = i;
        }
        // With ">=", a later root of equal or greater length wins, so on POSIX the home directory
        // beats "/" when the current directory lies under home.
        if (IsUnder(current, drives[i]) && drives[i].size() >= drives[currentDrive].size()) {
            currentDrive = i;
        }
    }
    ui_->drvBatch->setCurrentIndex(currentDrive);
    ShowDrive(currentDrive);
    ui_->dirBatch->setCurrentIndex(model_->index(current));
    // The model reads the directories on the way to the current one in the background: rows
    // come in and get sorted while the dialog is open, moving the selected directory. Until the
    // user scrolls the tree or picks another directory, it is brought back into view after
    // every such change, and once the dialog is shown.
    const auto keepInView = [this, current] {
        const QModelIndex index = ui_->dirBatch->currentIndex();
        if (followCurrent_ && index.isValid() && model_->filePath(index) == current)
            ui_->dirBatch->scrollTo(index, QAbstractItemView::PositionAtCenter);
    };
    connect(model_, &QAbstractItemModel::rowsInserted, this, keepInView);
    connect(model_, &QAbstractItemModel::layoutChanged, this, keepInView);
    // A user action on the scroll bar stops the following for good; picking another directory
    // stops it through the path check in keepInView.
    connect(ui_->dirBatch->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { followCurrent_ = false; });
    // A zero timeout runs once control reaches the event loop, which for this modal dialog happens
    // inside exec.
    QTimer::singleShot(0, this, keepInView);

    proposed_ = SetBatchName(patchName);
    ui_->txtBatch->setText(proposed_);

    connect(ui_->drvBatch, &QComboBox::currentIndexChanged, this, &frmBatchFile::DriveChosen);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmBatchFile::Ok);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmBatchFile::reject);
}

frmBatchFile::~frmBatchFile() = default;

QString frmBatchFile::ChosenDirectory() const {
    const QModelIndex index = ui_->dirBatch->currentIndex();
    return index.isValid() ? model_->filePath(index) : ui_->drvBatch->currentData().toString();
}

void frmBatchFile::ShowDrive(int index) {
    const QString root = ui_->drvBatch->itemData(index).toString();
    ui_->dirBatch->setRootIndex(model_->index(root));
    // A drive change drops the selection, so OK would then write to the drive root.
    ui_->dirBatch->setCurrentIndex(QModelIndex());
}

void frmBatchFile::DriveChosen(int index) {
    const QFileInfo drive(ui_->drvBatch->itemData(index).toString());
    // A drive that is not a readable directory is refused and the combo goes back to driveC_; the
    // signal blocker keeps that reset from calling DriveChosen again.
    if (drive.isDir() && drive.isReadable()) {
        ShowDrive(index);
        return;
    }
    prompter_.Message(Prompter::Icon::Critical, QString(),
                      QStringLiteral("Drive is not accesable"));
    const QSignalBlocker blocker(ui_->drvBatch);
    ui_->drvBatch->setCurrentIndex(driveC_);
    ShowDrive(driveC_);
}

void frmBatchFile::Ok() {
    QString name = ui_->txtBatch->text();
    if (name.isEmpty()) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("No Name!"),
                          QStringLiteral("You must enter a name for the batch file"));
        ui_->txtBatch->setText(proposed_);
        ui_->txtBatch->selectAll();
        ui_->txtBatch->setFocus();
        return;
    }
    // ".bat" is added unless the name already ends in it in any case: "start" becomes "start.bat",
    // "GO.BAT" stays.
    if (!name.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".bat");
    }
    const QString directory = ChosenDirectory();
    // Only Yes goes on to overwrite; No leaves the dialog open with the name as typed.
    if (QFileInfo::exists(platform::ResolvePath(QDir(directory).filePath(name))) &&
        prompter_.Message(Prompter::Icon::Question, QStringLiteral("Overwrite Existing File?"),
                          name + QStringLiteral(" already exists in ") +
                              QDir::toNativeSeparators(directory) +
                              QStringLiteral("\r\nDo you want to overwrite it?"),
                          Prompter::Buttons::YesNo) != Prompter::Answer::Yes) {
        return;
    }
    directory_ = directory;
    name_ = name;
    state_.DebugLog(QStringLiteral("\tBatch file created"));
    accept();
}

void frmBatchFile::reject() {
    state_.DebugLog(QStringLiteral("\tBatch file canceled"));
    directory_.clear();
    name_.clear();
    QDialog::reject();
}

void MakeBatchFile(QWidget* window, const QString& patchName, const ProgramState& state,
                   Prompter& prompter, const std::function<std::optional<QString>()>& buildLine) {
    frmBatchFile dialog(patchName, state, prompter, window);
    dialog.exec();
    if (dialog.name().isEmpty()) {
        return;
    }
    // The window is disabled under the busy pointer while the line is built, which may write the
    // server config, and while the file is written; both are undone even when no line is built.
    window->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (const std::optional<QString> line = buildLine()) {
        WriteBatchFile(dialog.directory(), dialog.name(), platform::CurrentDirectory(), *line,
                       prompter);
    }
    QApplication::restoreOverrideCursor();
    window->setEnabled(true);
}
