#include "launch/programstate.h"

#include "launch/helpers.h"
#include "platform/winpath.h"

#include <QFile>

ProgramState::ProgramState(QString commandLine) : commandLine_(std::move(commandLine)) {}

bool ProgramState::SwitchPresent(const QString& switchText) const {
    return CommandLineMatches(QLatin1Char('*') + switchText.toLower() + QLatin1Char('*'));
}

bool ProgramState::CommandLineMatches(const QString& pattern) const {
    return MatchesPattern(commandLine_.toLower(), pattern);
}

void ProgramState::DebugLog(const QString& text) const {
    if (!DebugMode) {
        return;
    }
    QFile log(DebugLogPath());
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        log.write(text.toLocal8Bit() + "\r\n");
        log.close();
    }
}

QString ProgramState::DebugLogPath() {
    return platform::ResolvePath(QStringLiteral("c:\\") + AppTitle + QStringLiteral(".log"));
}
