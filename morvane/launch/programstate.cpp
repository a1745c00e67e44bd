#include "launch/programstate.h"

#include "launch/helpers.h"
#include "platform/process.h"
#include "platform/winpath.h"

#include <QFile>

namespace {

// The runs of a line between blanks and tabs that lie outside double quotes.
QStringList ArgumentsOf(const QString& line) {
    QStringList arguments;
    const QList<qsizetype> starts = ArgumentStarts(line);
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : line.size();
        QString argument = line.mid(starts[i], end - starts[i]);
        while (argument.endsWith(QLatin1Char(' ')) || argument.endsWith(QLatin1Char('\t')))
            argument.chop(1);
        arguments.append(argument);
    }
    return arguments;
}

#ifndef Q_OS_WIN
// A switch's value from the rest of its argument, as it stands (a blank at either end may be
// part of a file name) but for one pair of double quotes that encloses the whole of it with no
// double quote between them.
QString ArgumentValue(const QString& rest) {
    if (rest.size() >= 2 && rest.startsWith(QLatin1Char('"')) && rest.endsWith(QLatin1Char('"')) &&
        rest.count(QLatin1Char('"')) == 2)
        return rest.mid(1, rest.size() - 2);
    return rest;
}

// The index of the first argument that begins with the switch; -1 when none does.
qsizetype SwitchArgument(const QStringList& arguments, const QString& switchText) {
    if (switchText.isEmpty())
        return -1;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(switchText, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
#endif

} // namespace

ProgramState::ProgramState(QString commandLine)
    : commandLine_(std::move(commandLine)), arguments_(ArgumentsOf(commandLine_)) {}

ProgramState ProgramState::FromArguments(const QStringList& arguments) {
    ProgramState state(platform::RebuildCommandLine(arguments));
    state.arguments_ = arguments;
    return state;
}

bool ProgramState::SwitchPresent(const QString& switchText) const {
#ifdef Q_OS_WIN
    return !switchText.isEmpty() && commandLine_.contains(switchText, Qt::CaseInsensitive);
#else
    return SwitchArgument(arguments_, switchText) >= 0;
#endif
}

QString ProgramState::LineFromSwitch(const QString& switchText) const {
#ifdef Q_OS_WIN
    const qsizetype start =
        switchText.isEmpty() ? -1 : commandLine_.indexOf(switchText, 0, Qt::CaseInsensitive);
    return start < 0 ? QString() : commandLine_.mid(start);
#else
    const qsizetype index = SwitchArgument(arguments_, switchText);
    return index < 0 ? QString() : arguments_.mid(index).join(QLatin1Char(' '));
#endif
}

QString ProgramState::SwitchValue(const QString& switchText, ValueCase valueCase) const {
#ifdef Q_OS_WIN
    Q_UNUSED(valueCase);
    return ::SwitchValue(switchText, commandLine_, true, QString()).toLower();
#else
    const qsizetype index = SwitchArgument(arguments_, switchText);
    if (index < 0)
        return QString();
    // Nothing after the switch name: the value is the next argument ("/go: now"), as the
    // blanks before a value are skipped on Windows.
    QString rest = arguments_[index].mid(switchText.size());
    if (rest.trimmed().isEmpty())
        rest = arguments_.value(index + 1);
    const QString value = ArgumentValue(rest);
    return valueCase == ValueCase::Path ? value : value.toLower();
#endif
}

ProgramState::GoMode ProgramState::Go() const {
    if (!SwitchPresent(QStringLiteral("/go:")))
        return GoMode::None;
    const QString mode = SwitchValue(QStringLiteral("/go:")).section(QLatin1Char(' '), 0, 0);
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
