#pragma once

#include <QString>

#include <memory>

// The per-user settings store: an INI file at $XDG_CONFIG_HOME/morvane/<application>.ini, in
// the form QSettings writes. A section holding backslashes ("MAD\DMFlags\CTF") becomes nested
// groups; key names keep their blanks, a trailing one included. All values are texts; a value
// edited by hand reads as the text it stands for (see inistore.h).
//
// The file is read only when it is a regular file of at most 1 MB (a link to one is
// followed), so a FIFO, a device or a huge file at its path never blocks or fills the
// program: the store then reads as empty and is never written over. A file that cannot be
// read reads as empty, one that cannot be parsed whole reads every line that is a setting; the
// next write keeps either under another name before a fresh store, holding what was read,
// takes its place.
//
// The store file is replaced whole on every write: the changes are made on a copy of the
// file in a temporary directory, which is then written over the store through
// WriteFileAtomically, so a full disk or a crash never leaves a short store behind. A new
// store and its folder are readable by the user alone (it holds the server password); a
// store that is replaced keeps its mode.
namespace platform {

QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);
// Writes one key; false when the store could not be written (it is then as it was).
bool WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value);

// The host path of the store file of `application`.
QString SettingsFilePath(const QString& application);

enum class StoreFileState {
    Absent, // no store yet: everything reads as its default
    Readable,
    Special,    // not a regular file, or larger than 1 MB: not read, never written
    Unreadable, // could not be read or parsed whole: reads what could be read, kept aside by
                // the next write
};
StoreFileState SettingsFileState(const QString& application);

// The name under which the next write keeps a store not read whole: the store's name followed by
// ".unreadable", and a number where that is taken.
QString KeptUnreadableSettingsPath(const QString& application);

// Reads many keys of one store through one reading of its file.
class SettingsReader {
  public:
    explicit SettingsReader(const QString& application);
    ~SettingsReader();
    QString Read(const QString& section, const QString& key, const QString& defaultValue) const;

  private:
    struct Store;
    std::unique_ptr<Store> store_;
};

// Collects many changes of one store and writes them all at once by Commit().
class SettingsWriter {
  public:
    explicit SettingsWriter(const QString& application);
    ~SettingsWriter();
    void Write(const QString& section, const QString& key, const QString& value);
    void Remove(const QString& section, const QString& key);
    // What stood at the store's path when the writer began.
    StoreFileState state() const;
    // Replaces the store file with the changed copy. False, with the store as it was, when
    // the copy or the store could not be written or the store is Special.
    bool Commit();

  private:
    struct Copy;
    std::unique_ptr<Copy> copy_;
};

} // namespace platform
