#include "platform/settingsstore.h"

#include <QSettings>

namespace platform {

namespace {

// Opens the store of `application` positioned in the nested groups of `section`.
class SectionScope {
  public:
    SectionScope(const QString& application, const QString& section)
        : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("morvane"),
                    application) {
        const QStringList groups = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        for (const QString& group : groups) {
            settings_.beginGroup(group);
        }
    }
    QSettings& settings() { return settings_; }

  private:
    QSettings settings_;
};

} // namespace

QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue) {
    SectionScope scope(application, section);
    return scope.settings().value(key, defaultValue).toString();
}

void WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
    SectionScope scope(application, section);
    scope.settings().setValue(key, value);
}

} // namespace platform
