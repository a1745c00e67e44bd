// One setting read or written on its own, through the store of either system.
#include "platform/settingsstore.h"

namespace platform {

QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue) {
    return SettingsReader(application).Read(section, key, defaultValue);
}

bool WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
    SettingsWriter writer(application);
    writer.Write(section, key, value);
    return writer.Commit();
}

} // namespace platform
