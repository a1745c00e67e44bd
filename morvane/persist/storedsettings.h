#pragma once

#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"
#include "launch/usermenu.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ProgramState;

// Everything LoadStuff and SaveStuff move between the settings store and the program.
struct StoredSettings {
    LaunchSettings settings;
    LauncherOptions options;
    UserMenu userMenu;
};

// How a key's value is written.
enum class StoreForm {
    Integer,  // decimal text; options that are on or off as "-1" or "0"
    Bool,     // "True" or "False"; read back as true for "True" or any non-zero number
    Text,     // as it stands
    History,  // a list: the key followed by the index 0 to 5, one key per item
    MenuItems // "Item" followed by the index 0 to Number - 1
};

// One key of the store. A value that does not read as the form its key needs (a word where a
// number belongs, a check box value outside 0 to 2) counts as absent and gives the default.
struct StoreKey {
    QString section;
    QString key;
    StoreForm form;
    // The text an absent key reads as; none where an absent key leaves the current value.
    std::optional<QString> defaultValue;
    // The text written; not set for a key that is only read.
    std::function<QString(const StoredSettings&)> get;
    // Takes a read text; false when it does not read as the key's form. Not set for a key
    // that is only written. A history appends each non-empty text to its list.
    std::function<bool(StoredSettings&, const QString&)> set;
    // The items of a history.
    std::function<QStringList(const StoredSettings&)> items = nullptr;
};

// Every key LoadStuff and SaveStuff handle, in the order SaveStuff writes them. The keys
// that other steps own ("Quake2 Dir", "Log File Dir", "Sort Maps") are not among them;
// "Prev Version" is only written.
const std::vector<StoreKey>& StoreKeys();

// Reads every key into `stored`. The histories and the custom commands start empty; an absent
// key of a launch setting whose default is the control's value leaves that setting as it is.
// Reading happens all at once, so its order has no effect; the window then sets its controls
// in its own fixed order.
void LoadStuff(StoredSettings& stored, const ProgramState& program);

enum class SaveOutcome {
    Saved,
    Disabled, // "/dontsave" or "/noio"
    Refused,  // the store's path holds no regular file (reported at start-up), left alone
    Failed,   // the store could not be written; it is as it was
};

// Writes every key in order and commits the store in one piece. History keys past the end of
// a list are removed. With "/dontsave" or "/noio" nothing is written. With AlwaysSave off only
// "AlwaysSave" = "0" and "FirstRun" = "0" are written, so that choice survives and the welcome
// window does not come back.
SaveOutcome SaveStuff(const StoredSettings& stored, const ProgramState& program);

// The version that last saved the settings ("Prev Version"); it changes nothing.
QString CheckPreviousVersion(const ProgramState& program);
