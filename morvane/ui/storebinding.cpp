#include "ui/storebinding.h"

#include "launch/programstate.h"
#include "launch/prompter.h"
#include "persist/storedsettings.h"
#include "platform/settingsstore.h"
#include "ui/frmmain.h"

StoreBinding::StoreBinding(frmMain& window, ProgramState& program, Prompter& prompter)
    : window_(window), program_(program), prompter_(prompter) {}

void StoreBinding::LoadStuff() {
    StoredSettings stored{window_.snapshot(), window_.options(), userMenu_};
    ::LoadStuff(stored, program_);
    window_.options() = stored.options;
    userMenu_ = stored.userMenu;
    window_.apply(stored.settings);
}

void StoreBinding::SaveStuff() {
    const StoredSettings stored{window_.snapshot(), window_.options(), userMenu_};
    if (::SaveStuff(stored, program_) != SaveOutcome::Failed)
        return;
    prompter_.Message(Prompter::Icon::Critical, QString(),
                      "Error saving settings to '" + platform::SettingsFilePath(AppTitle) +
                          "'\r\nPlease check that the disk is not full or write protected");
}

void StoreBinding::CheckPreviousVersion() {
    ::CheckPreviousVersion(program_);
}
