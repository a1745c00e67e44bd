// The settings store on Windows: the per-user registry branch the classic Windows toolkit's
// settings functions keep, HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>,
// one key per section (a section holding backslashes is a path of nested keys) and one string
// value per setting, so the settings of an existing installation are found. Values are read and
// written through the registry functions themselves: QSettings would write a text that starts
// with '@' in a form of its own and read such texts of other programs as its own forms.
#include "platform/settingsstore.h"

#include <QStringList>

#include <qt_windows.h>

#include <map>
#include <optional>
#include <vector>

namespace platform {

namespace {

const QString Branch = QStringLiteral("Software\\VB and VBA Program Settings\\");

// The key of a section below HKEY_CURRENT_USER.
std::wstring SectionKey(const QString& application, const QString& section) {
    QStringList parts{Branch + application};
    parts << section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('\\')).toStdWString();
}

// A string value; none when the key or the value is not there, or the value is no text.
std::optional<QString> ReadValue(const std::wstring& key, const QString& name) {
    const std::wstring valueName = name.toStdWString();
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), valueName.c_str(), RRF_RT_REG_SZ, nullptr,
                     nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), valueName.c_str(), RRF_RT_REG_SZ, nullptr,
                     text.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    text.resize(size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return QString::fromStdWString(text);
}

// Writes a string value, or removes it when there is none; false when the registry refused.
bool ChangeValue(const std::wstring& key, const QString& name,
                 const std::optional<QString>& value) {
    const std::wstring valueName = name.toStdWString();
    if (!value) {
        const LSTATUS removed =
            RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), valueName.c_str());
        return removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND;
    }
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring text = value->toStdWString();
    const LSTATUS written = RegSetValueExW(opened, valueName.c_str(), 0, REG_SZ,
                                           reinterpret_cast<const BYTE*>(text.c_str()),
                                           DWORD((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
    return written == ERROR_SUCCESS;
}

bool BranchExists(const QString& application) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionKey(application, QString()).c_str(), 0, KEY_READ,
                      &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

} // namespace

QString SettingsFilePath(const QString& application) {
    return QStringLiteral("HKEY_CURRENT_USER\\") + Branch + application;
}

// A registry key is never a special file nor read in part: the store is there or not.
StoreFileState SettingsFileState(const QString& application) {
    return BranchExists(application) ? StoreFileState::Readable : StoreFileState::Absent;
}

QString KeptUnreadableSettingsPath(const QString& application) {
    return SettingsFilePath(application) + QStringLiteral(".unreadable");
}

struct SettingsReader::Store {
    QString application;
};

SettingsReader::SettingsReader(const QString& application)
    : store_(std::make_unique<Store>(Store{application})) {}

SettingsReader::~SettingsReader() = default;

QString SettingsReader::Read(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    return ReadValue(SectionKey(store_->application, section), key).value_or(defaultValue);
}

// The registry takes each value on its own: the changes wait here until Commit() writes them
// in the order they were made.
struct SettingsWriter::Copy {
    QString application;
    struct Change {
        std::wstring key;
        QString name;
        std::optional<QString> value; // none: a removal
    };
    std::vector<Change> changes;
    StoreFileState state = StoreFileState::Absent;
};

SettingsWriter::SettingsWriter(const QString& application) : copy_(std::make_unique<Copy>()) {
    copy_->application = application;
    copy_->state = SettingsFileState(application);
}

SettingsWriter::~SettingsWriter() = default;

void SettingsWriter::Write(const QString& section, const QString& key, const QString& value) {
    copy_->changes.push_back({SectionKey(copy_->application, section), key, value});
}

void SettingsWriter::Remove(const QString& section, const QString& key) {
    copy_->changes.push_back({SectionKey(copy_->application, section), key, std::nullopt});
}

StoreFileState SettingsWriter::state() const {
    return copy_->state;
}

// When the registry refuses a change (a key that cannot be created or written), every value
// changed so far is given back what it held before, so a store that cannot be written stays
// as it was.
bool SettingsWriter::Commit() {
    std::map<std::pair<std::wstring, QString>, std::optional<QString>> before;
    for (const Copy::Change& change : copy_->changes) {
        const auto place = std::make_pair(change.key, change.name);
        if (!before.count(place))
            before.emplace(place, ReadValue(change.key, change.name));
        if (!ChangeValue(change.key, change.name, change.value)) {
            for (const auto& [changed, value] : before)
                ChangeValue(changed.first, changed.second, value);
            return false;
        }
    }
    return true;
}

} // namespace platform
