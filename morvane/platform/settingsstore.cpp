#include "platform/settingsstore.h"

#include "platform/atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace platform {

namespace {

QString KeyPath(const QString& section, const QString& key) {
    QStringList parts = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    parts << key;
    return parts.join(QLatin1Char('/'));
}

} // namespace

QString SettingsFilePath(const QString& application) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("morvane"),
                     application)
        .fileName();
}

SettingsReader::SettingsReader(const QString& application)
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("morvane"), application)) {}

SettingsReader::~SettingsReader() = default;

QString SettingsReader::Read(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    return settings_->value(KeyPath(section, key), defaultValue).toString();
}

struct SettingsWriter::Copy {
    QString target;
    QTemporaryDir directory;
    std::unique_ptr<QSettings> settings;
    bool copied = false;
};

SettingsWriter::SettingsWriter(const QString& application) : copy_(std::make_unique<Copy>()) {
    copy_->target = SettingsFilePath(application);
    const QString working = copy_->directory.filePath(QStringLiteral("store.ini"));
    copy_->copied = copy_->directory.isValid() &&
                    (!QFileInfo::exists(copy_->target) || QFile::copy(copy_->target, working));
    copy_->settings = std::make_unique<QSettings>(working, QSettings::IniFormat);
}

SettingsWriter::~SettingsWriter() = default;

void SettingsWriter::Write(const QString& section, const QString& key, const QString& value) {
    copy_->settings->setValue(KeyPath(section, key), value);
}

void SettingsWriter::Remove(const QString& section, const QString& key) {
    copy_->settings->remove(KeyPath(section, key));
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
    if (check.status() != QSettings::NoError || check.allKeys() != keys)
        return false;
    for (const QString& key : keys) {
        if (check.value(key) != written.value(key))
            return false;
    }
    QDir().mkpath(QFileInfo(copy_->target).path());
    return WriteFileAtomically(copy_->target, bytes);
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
