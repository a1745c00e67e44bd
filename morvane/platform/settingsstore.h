#pragma once

#include <QString>

// The per-user settings store: QSettings in INI form at
// $XDG_CONFIG_HOME/morvane/<application>.ini. A section holding backslashes
// ("MAD\DMFlags\CTF") becomes nested groups; key names keep their blanks, a trailing one
// included. All values are texts.
namespace platform {

QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);
void WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value);

} // namespace platform
