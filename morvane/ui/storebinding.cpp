/*
 * Connects the launch window, the program options and the custom commands to the settings store's
 * load and save routines, and reports through the Prompter when the store's file cannot be written
 * or read.
 */
#include "ui/storebinding.h"

#include "launch/programstate.h"
#include "launch/prompter.h"
#include "persist/storedsettings.h"
#include "platform/settingsstore.h"
#include "ui/frmmain.h"

StoreBinding::StoreBinding(frmMain& window, ProgramState& program, Prompter& prompter)
    : window_(window), program_(program), prompter_(prompter) {}

void StoreBinding::LoadStuff() {
    // The window's current values, options and custom commands go in as the starting point for the
    // load.
    StoredSettings stored{window_.snapshot(), window_.options(), userMenu_};
    ::LoadStuff(stored, program_);
    window_.options() = stored.options;
    userMenu_ = stored.userMenu;
    // The window is applied last, after the options and custom commands have been taken back.
    window_.apply(stored.settings);
}

void StoreBinding::SaveStuff() {
    const StoredSettings stored{window_.snapshot(), window_.options(), userMenu_};
    // Only a Failed outcome is reported; any other outcome returns without a message.
    if (::SaveStuff(stored, program_) != SaveOutcome::Failed)
        return;
    prompter_.Message(Prompter::Icon::Critical, QString(),
                      "Error saving settings to '" + platform::SettingsFilePath(AppTitle) +
                          "'\r\nPlease check that the disk is not full or write protected");
}

void StoreBinding::CheckSettingsStore() {
    const QString path = platform::SettingsFilePath(AppTitle);
    QString why;
    // An absent file or a readable one needs no message; the two other states log a line and fill
    // `why`, which finishes the message below.
    switch (platform::SettingsFileState(AppTitle)) {
    case platform::StoreFileState::Absent:
    case platform::StoreFileState::Readable:
        return;
    case platform::StoreFileState::Special:
        program_.DebugLog("#settings store is not a regular file, using defaults: " + path);
        why = QStringLiteral("It is not a regular file of at most 1 MB, so Morvane starts with "
                             "its default settings and leaves it as it is.");
        break;
    case platform::StoreFileState::Unreadable:
        program_.DebugLog("#settings store could not be read whole, using defaults for the rest: " +
                          path);
        why = "It could not be read whole, so Morvane starts with what it could read and its "
              "default settings for the rest.\r\nWhen the settings are saved, that file is "
              "kept as '" +
              platform::KeptUnreadableSettingsPath(AppTitle) + "'.";
        break;
    }
    prompter_.Message(Prompter::Icon::Critical, QString(),
                      "Error reading settings from '" + path + "'\r\n" + why);
}

void StoreBinding::CheckPreviousVersion() {
    ::CheckPreviousVersion(program_);
}
