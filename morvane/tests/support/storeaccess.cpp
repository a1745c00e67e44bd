/*
 * Gives tests access to the program's settings store at platform::SettingsFilePath(AppTitle). On
 * Windows that is a registry key below HKEY_CURRENT_USER; elsewhere it is an INI file. Values are
 * read and removed through a new QSettings on each call, while removing and checking the whole
 * store go straight to the registry or the file. On Windows, StoreWritesFail rewrites every value
 * under volatile keys for its lifetime and rewrites them as non-volatile when it goes.
 */
#include "support/storeaccess.h"

#include "launch/programstate.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QSettings>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// NativeFormat means the registry on Windows.
std::unique_ptr<QSettings> OpenStore() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(platform::SettingsFilePath(AppTitle),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(platform::SettingsFilePath(AppTitle), QSettings::IniFormat);
#endif
}

#ifdef Q_OS_WIN
// The store's key below HKEY_CURRENT_USER.
std::wstring StoreKey() {
    // Drops everything up to the first backslash, so "A\B\C" becomes "B\C".
    return platform::SettingsFilePath(AppTitle).section(QLatin1Char('\\'), 1).toStdWString();
}

// allKeys() gives paths with '/' separators, which RewriteStore splits again.
QList<std::pair<QString, QString>> StoreValues() {
    const auto store = OpenStore();
    QList<std::pair<QString, QString>> values;
    for (const QString& path : store->allKeys())
        values.append({path, store->value(path).toString()});
    return values;
}

// Writes the values anew as the only content of the store, its keys volatile or not.
void RewriteStore(const QList<std::pair<QString, QString>>& values, bool volatileKeys) {
    // Clears everything below the store key before the values are written back.
    RegDeleteTreeW(HKEY_CURRENT_USER, StoreKey().c_str());
    const DWORD options = volatileKeys ? REG_OPTION_VOLATILE : REG_OPTION_NON_VOLATILE;
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, StoreKey().c_str(), 0, nullptr, options, KEY_ALL_ACCESS,
                    nullptr, &key, nullptr);
    RegCloseKey(key);
    for (const auto& [path, value] : values) {
        // A path "a/b/c" gives the section "a\b" and the name "c"; a top-level "c" gives an empty
        // section, so its value lands in the store key itself.
        const QString section = path.section(QLatin1Char('/'), 0, -2).replace('/', '\\');
        const std::wstring name = path.section(QLatin1Char('/'), -1).toStdWString();
        std::wstring subkey = StoreKey();
        // Each level is created in turn with the chosen option, from the outermost down.
        for (const QString& part : section.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
            subkey += L"\\" + part.toStdWString();
            RegCreateKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, options, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr);
            RegCloseKey(key);
        }
        const std::wstring text = value.toStdWString();
        // The size is in bytes and includes the terminating NUL.
        RegSetKeyValueW(HKEY_CURRENT_USER, subkey.c_str(), name.c_str(), REG_SZ, text.c_str(),
                        DWORD((text.size() + 1) * sizeof(wchar_t)));
    }
}
#endif

} // namespace

void RemoveStore() {
#ifdef Q_OS_WIN
    // The tree is emptied first because RegDeleteKeyW cannot delete a key that still has subkeys.
    RegDeleteTreeW(HKEY_CURRENT_USER, StoreKey().c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, StoreKey().c_str());
#else
    QFile::remove(platform::SettingsFilePath(AppTitle));
#endif
}

// The store counts as present when its key can be opened for reading.
bool StoreExists() {
#ifdef Q_OS_WIN
    HKEY key = nullptr;
    const bool exists =
        RegOpenKeyExW(HKEY_CURRENT_USER, StoreKey().c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (exists)
        RegCloseKey(key);
    return exists;
#else
    return QFile::exists(platform::SettingsFilePath(AppTitle));
#endif
}

QByteArray StoreContents() {
#ifdef Q_OS_WIN
    // One "path=value" line per key in UTF-8, so a test can compare it much like the file's text.
    QByteArray contents;
    for (const auto& [path, value] : StoreValues())
        contents += (path + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
    return contents;
#else
    QFile file(platform::SettingsFilePath(AppTitle));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
#endif
}

// Returns absent when the path holds no value.
QString StoreValue(const QString& path, const QString& absent) {
    return OpenStore()->value(path, absent).toString();
}

void RemoveStoreValue(const QString& path) {
    OpenStore()->remove(path);
}

#ifdef Q_OS_WIN
// The byte count is not used on Windows.
StoreWritesFail::StoreWritesFail(qint64) {
    // The values are read before RewriteStore deletes the key tree, then written back.
    RewriteStore(StoreValues(), true);
}

StoreWritesFail::~StoreWritesFail() {
    RewriteStore(StoreValues(), false);
}
#else
// Only keeps the byte count here.
StoreWritesFail::StoreWritesFail(qint64 bytes) : limit_(bytes) {}

StoreWritesFail::~StoreWritesFail() = default;
#endif
