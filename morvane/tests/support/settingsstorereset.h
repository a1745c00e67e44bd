#pragma once

#include "launch/programstate.h"
#include "platform/settingsstore.h"
#include "support/storeaccess.h"

// Empties the settings store and stores only "FirstRun" = "0", so that a start of the launch
// window opens no welcome window and reads no value a test before left behind.
inline void ResetSettingsStoreForStart() {
    RemoveStore();
    platform::WriteSetting(AppTitle, QStringLiteral("Settings"), QStringLiteral("FirstRun"),
                           QStringLiteral("0"));
}
