// The settings store on Windows: the per-user registry branch the classic Windows toolkit's
// settings functions keep, HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>,
// one key per section (a section holding backslashes is a path of nested keys) and one string
// value per setting, so the settings of an existing installation are found.
#include "platform/settingsstore.h"

#include <QMap>
#include <QSettings>

#include <optional>
#include <vector>

namespace platform {

namespace {

QString KeyPath(const QString& section, const QString& key) {
    QStringList parts = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    parts << key;
    return parts.join(QLatin1Char('/'));
}

std::unique_ptr<QSettings> OpenStore(const QString& application) {
    return std::make_unique<QSettings>(SettingsFilePath(application), QSettings::NativeFormat);
}

// Whether the store at `key` holds each value (none: no such value).
bool Holds(const QString& key, const QMap<QString, std::optional<QString>>& values) {
    const QSettings store(key, QSettings::NativeFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value() ? store.value(it.key()) != *it.value() : store.contains(it.key()))
            return false;
    }
    return true;
}

} // namespace

QString SettingsFilePath(const QString& application) {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") +
           application;
}

// A registry key is never a special file nor read in part: the store is there or not.
StoreFileState SettingsFileState(const QString& application) {
    return OpenStore(application)->allKeys().isEmpty() ? StoreFileState::Absent
                                                       : StoreFileState::Readable;
}

QString KeptUnreadableSettingsPath(const QString& application) {
    return SettingsFilePath(application) + QStringLiteral(".unreadable");
}

struct SettingsReader::Store {
    std::unique_ptr<QSettings> settings;
};

SettingsReader::SettingsReader(const QString& application)
    : store_(std::make_unique<Store>(Store{OpenStore(application)})) {}

SettingsReader::~SettingsReader() = default;

QString SettingsReader::Read(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    return store_->settings->value(KeyPath(section, key), defaultValue).toString();
}

// The registry takes each value on its own: the changes wait here until Commit() writes them
// in the order they were made.
struct SettingsWriter::Copy {
    std::unique_ptr<QSettings> settings;
    // Each key with its new value, or none for a removal.
    std::vector<std::pair<QString, std::optional<QString>>> changes;
    StoreFileState state = StoreFileState::Absent;
};

SettingsWriter::SettingsWriter(const QString& application) : copy_(std::make_unique<Copy>()) {
    copy_->settings = OpenStore(application);
    copy_->state = SettingsFileState(application);
}

StoreFileState SettingsWriter::state() const {
    return copy_->state;
}

SettingsWriter::~SettingsWriter() = default;

void SettingsWriter::Write(const QString& section, const QString& key, const QString& value) {
    copy_->changes.emplace_back(KeyPath(section, key), value);
}

void SettingsWriter::Remove(const QString& section, const QString& key) {
    copy_->changes.emplace_back(KeyPath(section, key), std::nullopt);
}

// The registry writes each value on its own. A value it refuses (a key that cannot be created
// or written) sets the store's status; every outcome is also read back through a store opened
// anew. When a change failed, every changed key is given back what it held before, so a store
// that cannot be written stays as it was.
bool SettingsWriter::Commit() {
    QSettings& store = *copy_->settings;
    QMap<QString, std::optional<QString>> before;
    QMap<QString, std::optional<QString>> after;
    for (const auto& [path, value] : copy_->changes) {
        if (!before.contains(path))
            before.insert(path, store.contains(path)
                                    ? std::optional<QString>(store.value(path).toString())
                                    : std::nullopt);
        after.insert(path, value);
        if (value)
            store.setValue(path, *value);
        else
            store.remove(path);
    }
    store.sync();
    if (store.status() == QSettings::NoError && Holds(store.fileName(), after))
        return true;
    QSettings restore(store.fileName(), QSettings::NativeFormat);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value())
            restore.setValue(it.key(), *it.value());
        else
            restore.remove(it.key());
    }
    return false;
}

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
