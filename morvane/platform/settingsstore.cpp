/*
 * Keeps the per-user INI settings store. ReadStoreFile reads the file through ReadRegularFile
 * under a 1 MiB bound, parses it and classifies it as Absent, Readable, Special or Unreadable.
 * SettingsReader holds the parsed values for lookups. SettingsWriter seeds a QSettings copy in a
 * temporary directory with the store's canonical text and applies each Write and Remove to that
 * copy. Commit checks the copy by reading it back, then writes it over the store with
 * WriteFileAtomically, first moving an Unreadable store aside; ReadSetting and WriteSetting each
 * run one such cycle for a single key.
 */
#include "platform/settingsstore.h"

#include "platform/atomicwrite.h"
#include "platform/inistore.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform {

namespace {

// A real store holds a few kilobytes.
constexpr qint64 kMaxStoreBytes = 1 << 20;

// Example: section "MAD\DMFlags\CTF" and key "Fast " give "MAD/DMFlags/CTF/Fast "; an empty
// section, or stray backslashes, add no empty groups, so the key stands alone.
QString KeyPath(const QString& section, const QString& key) {
    QStringList parts = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    parts << key;
    return parts.join(QLatin1Char('/'));
}

struct StoreFile {
    StoreFileState state = StoreFileState::Absent;
    IniStore store; // what could be read of it
};

StoreFile ReadStoreFile(const QString& path) {
    RegularFileRead file = ReadRegularFile(path, kMaxStoreBytes);
    switch (file.outcome) {
    case RegularFileRead::Outcome::Missing:
        return {StoreFileState::Absent, {}};
    case RegularFileRead::Outcome::Special:
    // An oversized file joins Special, so it is neither read nor, since the writer refuses
    // Special, ever written over.
    case RegularFileRead::Outcome::TooLarge:
        return {StoreFileState::Special, {}};
    case RegularFileRead::Outcome::Failed:
        return {StoreFileState::Unreadable, {}};
    case RegularFileRead::Outcome::Read:
        break;
    }
    IniStore store = ParseIniStore(file.bytes);
    // A partial parse keeps the values it found, but the state Unreadable makes the next Commit
    // keep the old file aside.
    const StoreFileState state =
        store.whole ? StoreFileState::Readable : StoreFileState::Unreadable;
    return {state, std::move(store)};
}

bool Taken(const QString& path) {
    const QFileInfo entry(path);
    // exists() follows links, so a link to nothing shows only through isSymLink; counting both
    // keeps a kept name off any existing entry.
    return entry.exists() || entry.isSymLink();
}

// Creates the missing folders of `path`, readable by the user alone.
bool MakePrivateDirectories(const QString& path) {
    // Example: for ~/.config/morvane, the recursion stops at ~/.config when it is a directory,
    // then creates morvane with mode 0700.
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    // At the root the parent equals the path, which ends the recursion.
    if (parent != path && !MakePrivateDirectories(parent))
        return false;
    return QDir().mkdir(path,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

QString SettingsFilePath(const QString& application) {
    // Where QSettings keeps a user's INI store; found without opening it, which would block on
    // a FIFO.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/morvane/") + application + QStringLiteral(".ini");
}

StoreFileState SettingsFileState(const QString& application) {
    return ReadStoreFile(SettingsFilePath(application)).state;
}

QString KeptUnreadableSettingsPath(const QString& application) {
    const QString base = SettingsFilePath(application) + QStringLiteral(".unreadable");
    QString path = base;
    // The first free name among ".unreadable", ".unreadable-2", ".unreadable-3" and so on is
    // returned.
    for (int n = 2; Taken(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n);
    return path;
}

struct SettingsReader::Store {
    QHash<QString, QString> values;
};

SettingsReader::SettingsReader(const QString& application)
    : store_(std::make_unique<Store>(
          Store{ReadStoreFile(SettingsFilePath(application)).store.values})) {}

SettingsReader::~SettingsReader() = default;

QString SettingsReader::Read(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    return store_->values.value(KeyPath(section, key), defaultValue);
}

struct SettingsWriter::Copy {
    QString application;
    QString target;
    StoreFileState state = StoreFileState::Absent;
    QTemporaryDir directory;
    std::unique_ptr<QSettings> settings;
    bool copied = false;
};

SettingsWriter::SettingsWriter(const QString& application) : copy_(std::make_unique<Copy>()) {
    copy_->application = application;
    copy_->target = SettingsFilePath(application);
    const StoreFile found = ReadStoreFile(copy_->target);
    copy_->state = found.state;
    const QString working = copy_->directory.filePath(QStringLiteral("store.ini"));
    // The copy counts as made only with a usable temporary directory, a store that is not Special,
    // and a successful write of the copy; otherwise Commit refuses.
    copy_->copied = copy_->directory.isValid() && found.state != StoreFileState::Special &&
                    WriteFileAtomically(working, found.store.canonical);
    // QSettings is created even when the copy failed, so Write and Remove still work on it, though
    // nothing is committed.
    copy_->settings = std::make_unique<QSettings>(working, QSettings::IniFormat);
}

SettingsWriter::~SettingsWriter() = default;

void SettingsWriter::Write(const QString& section, const QString& key, const QString& value) {
    copy_->settings->setValue(KeyPath(section, key), value);
}

void SettingsWriter::Remove(const QString& section, const QString& key) {
    copy_->settings->remove(KeyPath(section, key));
}

StoreFileState SettingsWriter::state() const {
    return copy_->state;
}

// QSettings::sync() reports no error after a final flush that failed (Qt 6.4), leaving a
// short file: the copy is therefore read back under another name, where no cached state of
// QSettings answers for the file, and compared with what was written before it may replace
// the store.
bool SettingsWriter::Commit() {
    if (!copy_->copied)
        return false;
    QSettings& written = *copy_->settings;
    written.sync();
    if (written.status() != QSettings::NoError)
        return false;
    QFile working(written.fileName());
    if (!working.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = working.readAll();
    if (working.error() != QFileDevice::NoError)
        return false;
    const QString checkPath = copy_->directory.filePath(QStringLiteral("check.ini"));
    if (!WriteFileAtomically(checkPath, bytes))
        return false;
    const QSettings check(checkPath, QSettings::IniFormat);
    const QStringList keys = written.allKeys();
    // Key lists and values must match exactly; any difference means the flush lost data and the
    // store is left as it was.
    if (check.status() != QSettings::NoError || check.allKeys() != keys)
        return false;
    for (const QString& key : keys) {
        if (check.value(key) != written.value(key))
            return false;
    }
    // The store's folder may not exist yet for a first write; it is created private.
    if (!MakePrivateDirectories(QFileInfo(copy_->target).path()))
        return false;
    // An Absent or Readable store is replaced directly; the Owner access applies to a newly
    // created file.
    if (copy_->state != StoreFileState::Unreadable)
        return WriteFileAtomically(copy_->target, bytes, NewFileAccess::Owner);
    // The store not read whole goes aside first, and comes back when no fresh one can be
    // written.
    const QString kept = KeptUnreadableSettingsPath(copy_->application);
    // If the old store cannot be moved aside, nothing has changed yet.
    if (!QFile::rename(copy_->target, kept))
        return false;
    if (WriteFileAtomically(copy_->target, bytes, NewFileAccess::Owner))
        return true;
    // A failed fresh write puts the kept store back under its own name.
    QFile::rename(kept, copy_->target);
    return false;
}

QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue) {
    return SettingsReader(application).Read(section, key, defaultValue);
}

bool WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
    // Each call reads, copies and replaces the whole store for a single key; a SettingsWriter
    // batches many keys into one Commit.
    SettingsWriter writer(application);
    writer.Write(section, key, value);
    return writer.Commit();
}

} // namespace platform
