#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings store: QSettings in INI form at
// $XDG_CONFIG_HOME/morvane/<application>.ini. A section holding backslashes
// ("MAD\DMFlags\CTF") becomes nested groups; key names keep their blanks, a trailing one
// included. All values are texts.
//
// The store file is replaced whole on every write: the changes are made on a copy of the
// file in a temporary directory, which is then written over the store through
// WriteFileAtomically, so a full disk or a crash never leaves a short store behind.
//
// On Windows the store is the registry branch HKEY_CURRENT_USER\Software\VB and VBA Program
// Settings\<application> instead (settingsstore_win.cpp), and SettingsFilePath names that key.
namespace platform {

QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);
// Writes one key; false when the store could not be written (it is then as it was).
bool WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value);

// The host path of the store file of `application`.
QString SettingsFilePath(const QString& application);

// Reads many keys of one store through one open store.
class SettingsReader {
  public:
    explicit SettingsReader(const QString& application);
    ~SettingsReader();
    QString Read(const QString& section, const QString& key, const QString& defaultValue) const;

  private:
    std::unique_ptr<QSettings> settings_;
};

// Collects many changes of one store and writes them all at once by Commit().
class SettingsWriter {
  public:
    explicit SettingsWriter(const QString& application);
    ~SettingsWriter();
    void Write(const QString& section, const QString& key, const QString& value);
    void Remove(const QString& section, const QString& key);
    // Replaces the store file with the changed copy. False, with the store as it was, when
    // the copy or the store could not be written.
    bool Commit();

  private:
    struct Copy;
    std::unique_ptr<Copy> copy_;
};

} // namespace platform
