/*
 * Connects each of the four "Edit File" buttons to EditModTextFile, on the path ModTextFilePath
 * builds from its page's game box and file-name field. Both values are read when the button is
 * clicked, not when it is connected. Only the MAD map-file button passes addTxt as false.
 */
#include "ui/modfilebuttons.h"

#include "content/modtextfiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

void Connect(QPushButton* button, QComboBox* gameDir, QLineEdit* name, bool addTxt) {
    // The button is the context object, so the connection ends with the button; the captured
    // widget pointers must stay valid as long as it does.
    QObject::connect(button, &QPushButton::clicked, button, [gameDir, name, addTxt] {
        EditModTextFile(ModTextFilePath(gameDir->currentText(), name->text(), addTxt));
    });
}

} // namespace

void ConnectModFileButtons(const ModFileControls& c) {
    Connect(c.cmdMAP_EditMaps, c.cboMADGame, c.txtMAD_MapFile, false);
    Connect(c.cmdMAD_EditMOTD, c.cboMADGame, c.txtMAD_MOTD, true);
    Connect(c.cmdEnt_EditMaps, c.cboEntitiesGame, c.txtEnt_MapsFile, true);
    Connect(c.cmdEnt_EditMOTD, c.cboEntitiesGame, c.txtEntMOTD, true);
}
