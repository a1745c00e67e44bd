#include "launch/programstate.h"

#include "launch/helpers.h"
#include "platform/process.h"
#include "platform/winpath.h"

#include <QFile>

ProgramState::ProgramState(QString commandLine)
    : commandLine_(std::move(commandLine)), argumentStarts_(ArgumentStarts(commandLine_)) {}

ProgramState ProgramState::FromArguments(const QStringList& arguments) {
    ProgramState state(platform::RebuildCommandLine(arguments));
    state.argumentStarts_.clear();
    qsizetype offset = 0;
    for (const QString& argument : arguments) {
        const qsizetype length = platform::RebuildCommandLine({argument}).size();
        if (length > 0)
            state.argumentStarts_.append(offset);
        offset += length + 1;
    }
    return state;
}

qsizetype ProgramState::SwitchStart(const QString& switchText) const {
    if (switchText.isEmpty())
        return -1;
#ifdef Q_OS_WIN
    return commandLine_.indexOf(switchText, 0, Qt::CaseInsensitive);
#else
    for (qsizetype start : argumentStarts_) {
        if (QStringView(commandLine_).mid(start).startsWith(switchText, Qt::CaseInsensitive))
            return start;
    }
    return -1;
#endif
}

bool ProgramState::SwitchPresent(const QString& switchText) const {
    return SwitchStart(switchText) >= 0;
}

QString ProgramState::LineFromSwitch(const QString& switchText) const {
    const qsizetype start = SwitchStart(switchText);
    return start < 0 ? QString() : commandLine_.mid(start);
}

QString ProgramState::SwitchValue(const QString& switchText, ValueCase valueCase) const {
    const QString value = ::SwitchValue(switchText, LineFromSwitch(switchText), true, QString());
#ifdef Q_OS_WIN
    Q_UNUSED(valueCase);
    return value.toLower();
#else
    return valueCase == ValueCase::Path ? value : value.toLower();
#endif
}

ProgramState::GoMode ProgramState::Go() const {
    if (!SwitchPresent(QStringLiteral("/go:")))
        return GoMode::None;
    const QString mode = SwitchValue(QStringLiteral("/go:"));
    if (mode == QLatin1String("now"))
        return GoMode::Now;
    if (mode == QLatin1String("ask"))
        return GoMode::Ask;
    if (mode == QLatin1String("wait"))
        return GoMode::Wait;
    return GoMode::Unknown;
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
