#pragma once

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The four "Edit File" buttons of the MAD and Entities pages: each makes the file its page
// names when it is missing and opens it for editing as text.
struct ModFileControls {
    QPushButton* cmdMAP_EditMaps;
    QPushButton* cmdMAD_EditMOTD;
    QPushButton* cmdEnt_EditMaps;
    QPushButton* cmdEnt_EditMOTD;
    QLineEdit* txtMAD_MapFile;
    QLineEdit* txtMAD_MOTD;
    QLineEdit* txtEnt_MapsFile;
    QLineEdit* txtEntMOTD;
    QComboBox* cboMADGame;
    QComboBox* cboEntitiesGame;
};
void ConnectModFileButtons(const ModFileControls& controls);
