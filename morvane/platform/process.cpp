/*
 * Turns command lines and targets into started programs without going through a shell.
 * SplitCommandLine breaks a line into program and arguments. StartProcess finds the program
 * through LocateProgram and starts it detached; on Windows CreateProcessW receives the line
 * exactly as written. OpenWithShell hands a file, folder or web address to ShellExecuteW or
 * xdg-open, and off Windows first checks that a local path exists. RebuildCommandLine goes the
 * other way and joins a POSIX argv back into one line.
 */
#include "platform/process.h"

#include "platform/winpath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace platform {

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

#ifndef Q_OS_WIN
// "scheme://...", "mailto:..." or "www....": not a path.
bool IsWebAddress(const QString& target) {
    // These two prefixes mark an address even without "://".
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ||
        target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        return true;
    }
    const qsizetype end = target.indexOf(QLatin1String("://"));
    if (end < 2 || !target[0].isLetter()) {
        return false;
    }
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = target[i];
        // Only ASCII letters, digits, '+', '-' and '.' may form the scheme; any other character
        // before "://" makes the target a path.
        const bool schemeChar =
            c.unicode() < 128 && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.');
        if (!schemeChar) {
            return false;
        }
    }
    return true;
}
#endif

// A path with a drive letter or from the root; anything else is relative.
bool IsRootedPath(const QString& path) {
    // A drive prefix such as "C:foo" or "c:\x" counts as rooted even on POSIX, where QDir does not
    // call it absolute, so it is never glued onto the directory.
    return QDir::isAbsolutePath(path) ||
           (path.size() >= 2 && path[1] == u':' && path[0].isLetter());
}

// `path` as a host path, relative ones taken against `directory`.
QString ResolveAgainst(const QString& path, const QString& directory) {
    return IsRootedPath(path) ? ResolvePath(path)
                              : ResolvePath(directory + QLatin1Char('/') + path);
}

// The program's file when `program` is taken as a path relative to `directory`, matched
// without regard to case; empty when no such file exists.
QString FindProgram(const QString& program, const QString& directory) {
    const QString path = ResolveAgainst(program, directory);
    return QFileInfo(path).isFile() ? path : QString();
}

// Off Windows a Windows-style "tool.exe" falls back to "tool" in the same directory, and a bare
// name (no '/' or '\') falls back to PATH; on Windows an empty result leaves the search to
// CreateProcessW.
QString LocateProgram(const QString& program, const QString& directory) {
    QString found = FindProgram(program, directory);
#ifdef Q_OS_WIN
    return found;
#else
    const QString exe = QStringLiteral(".exe");
    if (found.isEmpty() && program.endsWith(exe, Qt::CaseInsensitive)) {
        found = FindProgram(program.chopped(exe.size()), directory);
    }
    if (found.isEmpty() && !program.contains(QLatin1Char('/')) &&
        !program.contains(QLatin1Char('\\'))) {
        found = QStandardPaths::findExecutable(program);
    }
    return found;
#endif
}

} // namespace

QStringList SplitCommandLine(const QString& commandLine) {
    QStringList parts;
    const qsizetype n = commandLine.size();
    qsizetype i = 0;
    // A line of blanks only gives an empty list, which StartProcess refuses.
    while (i < n && IsBlank(commandLine[i])) {
        ++i;
    }
    if (i == n) {
        return parts;
    }

    // The program name: quotes only group, backslashes stand for themselves.
    QString program;
    bool quoted = false;
    // Example: "\"C:\Program Files\x.exe\" -a" gives the program C:\Program Files\x.exe; the
    // quotes are dropped and the blank inside them is kept.
    for (; i < n && (quoted || !IsBlank(commandLine[i])); ++i) {
        if (commandLine[i] == QLatin1Char('"')) {
            quoted = !quoted;
        } else {
            program += commandLine[i];
        }
    }
    parts.append(program);

    for (;;) {
        while (i < n && IsBlank(commandLine[i])) {
            ++i;
        }
        if (i == n) {
            break;
        }
        QString argument;
        quoted = false;
        // Backslashes are counted first because their meaning depends on whether a quote follows:
        // 3 backslashes and a quote give one backslash and a literal quote, 2 and a quote give one
        // backslash and toggle quoting.
        while (i < n && (quoted || !IsBlank(commandLine[i]))) {
            qsizetype backslashes = 0;
            while (i < n && commandLine[i] == QLatin1Char('\\')) {
                ++backslashes;
                ++i;
            }
            if (i < n && commandLine[i] == QLatin1Char('"')) {
                argument += QString(backslashes / 2, QLatin1Char('\\'));
                if (backslashes % 2 == 1) {
                    argument += QLatin1Char('"');
                } else if (quoted && i + 1 < n && commandLine[i + 1] == QLatin1Char('"')) {
                    argument += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                // Backslashes not followed by a quote stay as they are, so C:\dir\file keeps every
                // one.
                argument += QString(backslashes, QLatin1Char('\\'));
                // After the backslashes, an unquoted blank ends the argument without being
                // consumed; the outer loop skips it.
                if (i < n && (quoted || !IsBlank(commandLine[i]))) {
                    argument += commandLine[i];
                    ++i;
                }
            }
        }
        parts.append(argument);
    }
    return parts;
}

bool StartProcess(const QString& commandLine, const QString& workingDirectory) {
    QStringList parts = SplitCommandLine(commandLine);
    // An empty program name, as from "\"\" x", cannot be started.
    if (parts.isEmpty() || parts.first().isEmpty()) {
        return false;
    }
    const QString directory =
        workingDirectory.isEmpty() ? CurrentDirectory() : ResolvePath(workingDirectory);
    const QString program = LocateProgram(parts.takeFirst(), directory);
#ifdef Q_OS_WIN
    // The line goes to the program exactly as written (QProcess would quote each argument
    // anew). A program not in the working directory is left to the system's search.
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started = {};
    // CreateProcessW may write into its command-line buffer, so it gets a modifiable copy rather
    // than the QString's data.
    std::wstring line = commandLine.toStdWString();
    const std::wstring application = QDir::toNativeSeparators(program).toStdWString();
    const std::wstring workingIn = QDir::toNativeSeparators(directory).toStdWString();
    // A located program is passed as the application name so the system does not search for the
    // line's first word again; nullptr hands that search to the system.
    if (!CreateProcessW(program.isEmpty() ? nullptr : application.c_str(), line.data(), nullptr,
                        nullptr, FALSE, 0, nullptr, workingIn.c_str(), &startup, &started)) {
        return false;
    }
    // The process is never waited on, so both handles are closed at once; keeping them would leak
    // them.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
#else
    if (program.isEmpty()) {
        return false;
    }
    // After takeFirst, parts holds only the arguments.
    return QProcess::startDetached(program, parts, directory);
#endif
}

QString RebuildCommandLine(const QStringList& arguments) {
    QStringList written;
    written.reserve(arguments.size());
    for (const QString& argument : arguments) {
        // An argument with no blank, or one already holding a quote, is written unchanged.
        if (!argument.contains(QLatin1Char(' ')) || argument.contains(QLatin1Char('"'))) {
            written.append(argument);
            continue;
        }
        // Example: "-dir:My Games" becomes -dir:"My Games"; without a colon, colon is -1, left(0)
        // is empty and the whole argument is quoted.
        const qsizetype colon = argument.indexOf(QLatin1Char(':'));
        written.append(argument.left(colon + 1) + QLatin1Char('"') + argument.mid(colon + 1) +
                       QLatin1Char('"'));
    }
    return written.join(QLatin1Char(' '));
}

bool OpenWithShell(const QString& target, const QString& workingDirectory) {
    if (target.isEmpty()) {
        return false;
    }
    const QString directory =
        workingDirectory.isEmpty() ? CurrentDirectory() : ResolvePath(workingDirectory);
#ifdef Q_OS_WIN
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", reinterpret_cast<LPCWSTR>(target.utf16()), nullptr,
        reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(directory).utf16()), SW_SHOWNORMAL));
    // ShellExecuteW returns a value above 32 on success and an error code of 32 or less otherwise.
    return result > 32;
#else
    // xdg-open hands the target to the desktop's associated program, like the shell's
    // "Open". Only its start can be checked: what it then opens is not reported back.
    QString argument = target;
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        argument = QStringLiteral("http://") + target;
    } else if (!IsWebAddress(target)) {
        argument = ResolveAgainst(target, directory);
        if (!QFileInfo::exists(argument)) {
            return false;
        }
    }
    return QProcess::startDetached(QStringLiteral("xdg-open"), {argument}, directory);
#endif
}

} // namespace platform
