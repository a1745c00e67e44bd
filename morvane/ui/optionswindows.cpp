/*
 * Opens the Options dialog and the first-start windows, each modally over the main window. The
 * Options dialog gets two callbacks that empty the host-name and addid-command history boxes while
 * keeping their edit text. On a first start, the welcome window can open the file-types dialog,
 * and the Options dialog always follows the welcome window.
 */
#include "ui/optionswindows.h"

#include "persist/filetypesdialog.h"
#include "persist/firstrundialog.h"
#include "persist/optionsdialog.h"
#include "ui/frmmain.h"

#include "ui_frmmain.h"

namespace {

// Empties a history list; the text being edited stays.
void ClearList(QComboBox* combo) {
    const QString text = combo->currentText();
    combo->clear();
    combo->setEditText(text);
}

} // namespace

OptionsWindows::OptionsWindows(frmMain& window, ProgramState& program, Prompter& prompter)
    : window_(window), program_(program), prompter_(prompter) {}

void OptionsWindows::ShowOptions() {
    Ui::frmMain* ui = window_.form();
    frmOptions options(
        window_.options(), program_, prompter_,
        {[ui] { ClearList(ui->cboHostName); }, [ui] { ClearList(ui->cboAddidCommand); }}, &window_);
    options.exec();
}

void OptionsWindows::ShowFirstRunWindows() {
    frmFirstRun welcome(&window_);
    // The connection has the welcome window as its context and dies with it; the file-types dialog
    // opens modally with the welcome window as its parent.
    QObject::connect(&welcome, &frmFirstRun::fileTypesRequested, &welcome,
                     [this, &welcome] { frmFileTypes(program_, prompter_, &welcome).exec(); });
    welcome.exec();
    ShowOptions();
}
