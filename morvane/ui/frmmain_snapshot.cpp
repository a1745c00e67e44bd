#include "ui/frmmain.h"

#include "ui/controlvalues.h"
#include "ui/deathmatchflags.h"
#include "ui/gamedirboxes.h"
#include "ui/hostandpassword.h"
#include "ui/insertcommandmenu.h"
#include "ui/mapchooser.h"
#include "ui/modpages.h"
#include "ui/serversettings.h"

#include "ui_frmmain.h"

// Each part reads its own controls; the window reads only its close-on-run box.
LaunchSettings frmMain::snapshot() const {
    LaunchSettings s;
    maps_->snapshot(s);
    gameDirs_->snapshot(s);
    insertCommand_->snapshot(s);
    s.chkCloseOnRun = CheckValue(ui->chkCloseOnRun);
    serverSettings_->snapshot(s);
    hostAndPassword_->snapshot(s);
    deathmatchFlags_->snapshot(s);
    modPages_->snapshot(s);
    return s;
}

// The controls are set in the order of the members of LaunchSettings, so each part sets its
// group where that group's members stand; the handlers run as for a user's change.
void frmMain::apply(const LaunchSettings& s) {
    maps_->apply(s);
    gameDirs_->apply(s);
    insertCommand_->apply(s);
    serverSettings_->applyMultiPlayer(s);
    SetCheckValue(ui->chkCloseOnRun, s.chkCloseOnRun);
    serverSettings_->applyServerType(s);
    hostAndPassword_->applyPasswordAndHost(s);
    serverSettings_->applyGameAndLimits(s);
    deathmatchFlags_->applyStandardFlags(s);
    hostAndPassword_->applyOldHost(s);

    modPages_->applyArmourGame(s);
    deathmatchFlags_->applyArmourBackFlags(s);
    modPages_->applyArmourRules(s);

    modPages_->applyMADGame(s);
    deathmatchFlags_->applyMADFlags(s);
    modPages_->applyMADCTF(s);
    deathmatchFlags_->applyMADCTFFlags(s);
    modPages_->applyMADFiles(s);

    modPages_->applyEntities(s);
}
