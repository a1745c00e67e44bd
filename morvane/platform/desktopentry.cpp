/*
 * Finds the user's application for a MIME type by reading the XDG mimeapps.list files, the
 * mimeinfo.cache files and desktop entries, and turns an entry's Exec line into a program and its
 * arguments. Every file is read through ReadDesktopFile, so only a regular file of bounded size is
 * parsed, and ReadKeyFile turns it into groups of keys. DesktopEntriesForMimeType walks the lists
 * in MimeAppsLists order and keeps the ids that UsableEntry resolves to a startable application
 * file. DesktopEntryCommand runs Unescape, then SplitExec, then expands the field codes in each
 * argument.
 */
#include "platform/desktopentry.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

// 16 << 20 bytes is the 16 MB cap that ReadDesktopFile passes to ReadRegularFile.
constexpr qint64 MaxDesktopFileSize = qint64(16) << 20;

using Groups = QHash<QString, QHash<QString, QString>>;

// The groups and keys of a desktop-entry style file; later keys of a group do not replace
// earlier ones.
Groups ReadKeyFile(const QString& path) {
    // A file that cannot be read gives no groups. A missing file reads as empty bytes and so also
    // gives none.
    Groups groups;
    QByteArray bytes;
    if (!ReadDesktopFile(path, bytes))
        return groups;
    QString group;
    for (const QByteArray& raw : bytes.split('\n')) {
        // trimmed() also strips a trailing '\r', so CRLF files parse the same as LF ones.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[Desktop Entry]" gives "Desktop Entry". Key lines before any header go into the
            // group with the empty name.
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without '=' or with nothing before it, such as "=x", is skipped.
        if (equals <= 0)
            continue;
        // A group enters the hash only once it holds a key line, so an empty section reads as
        // absent.
        QHash<QString, QString>& keys = groups[group];
        const QString key = line.left(equals).trimmed();
        // The first value wins: "Exec=a" followed by "Exec=b" keeps "a".
        if (!keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

// Splits a value by ';' and drops empty items, so "a.desktop;;b.desktop;" gives two ids.
QStringList SplitList(const QString& value) {
    QStringList items = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

// An unset variable and one set to empty both give the fallback.
QString EnvDir(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// The value is a ':' separated list, and empty segments are dropped.
QStringList EnvDirs(const char* name, const QString& fallback) {
    return EnvDir(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// The data home comes first, so in FindDesktopEntry and the cache scan a user's file takes
// precedence over a system one.
QStringList DataDirs() {
    return QStringList{EnvDir("XDG_DATA_HOME", QDir::homePath() + "/.local/share")} +
           EnvDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
}

// The mimeapps.list files in order of precedence.
QStringList MimeAppsLists() {
    QStringList desktops;
    // XDG_CURRENT_DESKTOP may name several desktops ("GNOME:Unity" gives "gnome", "unity"). When
    // it is unset, only the generic list of each directory is tried.
    for (const QString& desktop : EnvDirs("XDG_CURRENT_DESKTOP", QString()))
        desktops << desktop.toLower();
    QStringList dirs{EnvDir("XDG_CONFIG_HOME", QDir::homePath() + "/.config")};
    dirs += EnvDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    for (const QString& dir : DataDirs())
        dirs << dir + QStringLiteral("/applications");
    QStringList files;
    // Within each directory the desktop-specific lists come before the generic one. With "gnome",
    // the config home gives ".../gnome-mimeapps.list" and then ".../mimeapps.list". The data
    // directories' applications folders come last.
    for (const QString& dir : dirs) {
        for (const QString& desktop : desktops)
            files << dir + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        files << dir + QStringLiteral("/mimeapps.list");
    }
    return files;
}

// The file of the desktop entry `id` ("org.example.Editor.desktop"; a "-" in an id may stand
// for a subdirectory of an applications directory).
QString FindDesktopEntry(const QString& id) {
    QStringList relatives{id};
    QString relative = id;
    // Dashes are replaced cumulatively from the left: "a-b-c.desktop" yields "a-b-c.desktop",
    // "a/b-c.desktop" and "a/b/c.desktop".
    for (qsizetype dash = relative.indexOf(QLatin1Char('-')); dash >= 0;
         dash = relative.indexOf(QLatin1Char('-'), dash + 1)) {
        relative[dash] = QLatin1Char('/');
        relatives << relative;
    }
    // Directories form the outer loop, so any candidate in an earlier data directory wins over
    // every candidate in a later one.
    for (const QString& dir : DataDirs()) {
        for (const QString& candidate : relatives) {
            const QString path = dir + QStringLiteral("/applications/") + candidate;
            // isFile() follows a symbolic link to its target.
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return QString();
}

// The entry's file when it is an application that can be started here.
QString UsableEntry(const QString& id) {
    const QString path = FindDesktopEntry(id);
    if (path.isEmpty())
        return QString();
    const QHash<QString, QString> entry = ReadKeyFile(path).value(QStringLiteral("Desktop Entry"));
    // Only Type=Application with a non-empty Exec passes, and an entry marked Hidden=true is
    // refused.
    if (entry.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        entry.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
        entry.value(QStringLiteral("Exec")).isEmpty())
        return QString();
    const QString tryExec = entry.value(QStringLiteral("TryExec"));
    // TryExec may name a program on PATH or the path of an executable file. When it is neither,
    // the entry is treated as not installed.
    if (!tryExec.isEmpty() && QStandardPaths::findExecutable(tryExec).isEmpty() &&
        !QFileInfo(tryExec).isExecutable())
        return QString();
    return path;
}

// The general string escapes of a desktop entry value.
QString Unescape(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone backslash at the end is copied as it is.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == u's')
            out += QLatin1Char(' ');
        else if (next == u'n')
            out += QLatin1Char('\n');
        else if (next == u't')
            out += QLatin1Char('\t');
        else if (next == u'r')
            out += QLatin1Char('\r');
        else if (next == u'\\')
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + QString(next);
    }
    return out;
}

// The Exec line's arguments: blanks separate, double quotes group, and inside quotes a
// backslash takes the next character as it is.
QStringList SplitExec(const QString& exec) {
    QStringList arguments;
    QString current;
    // inArgument records that an argument has begun, so a quoted "" still yields an empty argument
    // while a run of blanks yields none. Example: `a "b c" ""` gives "a", "b c" and "".
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                current += exec[++i];
            else
                current += c;
        } else if (c == u'"') {
            quoted = true;
            inArgument = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // An unterminated quote runs to the end of the line, and what it gathered is still kept as the
    // last argument.
    if (inArgument)
        arguments << current;
    return arguments;
}

} // namespace

bool ReadDesktopFile(const QString& path, QByteArray& bytes) {
    RegularFileRead read = ReadRegularFile(path, MaxDesktopFileSize);
    // The bytes are moved out of the read result whatever its outcome. Only a read file and a
    // missing file count as success.
    bytes = std::move(read.bytes);
    return read.outcome == RegularFileRead::Outcome::Read ||
           read.outcome == RegularFileRead::Outcome::Missing;
}

QStringList DesktopEntriesForMimeType(const QString& mimeType) {
    QSet<QString> removed;
    QStringList preferred; // the defaults, then the added associations
    QStringList added;
    const QStringList lists = MimeAppsLists();
    // Removed Associations are inserted after the list's defaults and additions are taken. They
    // therefore filter only later lists and the cache ids, not the list that names them.
    for (const QString& list : lists) {
        const Groups groups = ReadKeyFile(list);
        for (const QString& id :
             SplitList(groups.value(QStringLiteral("Default Applications")).value(mimeType))) {
            if (!removed.contains(id))
                preferred << id;
        }
        for (const QString& id :
             SplitList(groups.value(QStringLiteral("Added Associations")).value(mimeType))) {
            if (!removed.contains(id))
                added << id;
        }
        for (const QString& id :
             SplitList(groups.value(QStringLiteral("Removed Associations")).value(mimeType)))
            removed.insert(id);
    }
    // The cache ids of every data directory are appended unfiltered; the removals filter them in
    // the loop below.
    for (const QString& dir : DataDirs()) {
        const Groups cache = ReadKeyFile(dir + QStringLiteral("/applications/mimeinfo.cache"));
        added += SplitList(cache.value(QStringLiteral("MIME Cache")).value(mimeType));
    }
    for (const QString& id : std::as_const(added)) {
        if (!removed.contains(id))
            preferred << id;
    }
    QStringList entries;
    // An id that resolves to no usable entry is dropped. Two ids that reach the same file keep
    // only the first.
    for (const QString& id : std::as_const(preferred)) {
        const QString path = UsableEntry(id);
        if (!path.isEmpty() && !entries.contains(path))
            entries << path;
    }
    return entries;
}

QString DesktopEntryForMimeType(const QString& mimeType) {
    // value(0) on an empty list gives a null QString.
    return DesktopEntriesForMimeType(mimeType).value(0);
}

bool DesktopEntryRunsInTerminal(const QString& desktopFile) {
    // Only the exact value "true" counts; a missing key or any other value means no terminal.
    return ReadKeyFile(desktopFile)
               .value(QStringLiteral("Desktop Entry"))
               .value(QStringLiteral("Terminal")) == QLatin1String("true");
}

QStringList DesktopEntryCommand(const QString& desktopFile, const QString& hostPath) {
    const QHash<QString, QString> entry =
        ReadKeyFile(desktopFile).value(QStringLiteral("Desktop Entry"));
    const QStringList tokens = SplitExec(Unescape(entry.value(QStringLiteral("Exec"))));
    // A missing or blank Exec yields no tokens and an empty command.
    if (tokens.isEmpty())
        return {};
    const QString url = QUrl::fromLocalFile(hostPath).toString(QUrl::FullyEncoded);
    QStringList command;
    bool fileGiven = false;
    // Field codes are expanded after splitting, so a path with blanks or quotes stays one
    // argument.
    for (const QString& token : tokens) {
        QString argument;
        for (qsizetype i = 0; i < token.size(); ++i) {
            // A '%' at the end of a token is kept literally.
            if (token[i] != u'%' || i + 1 == token.size()) {
                argument += token[i];
                continue;
            }
            const QChar code = token[++i];
            if (code == u'f' || code == u'F') {
                argument += hostPath;
                fileGiven = true;
            } else if (code == u'u' || code == u'U') {
                argument += url;
                fileGiven = true;
            } else if (code == u'c') {
                argument += entry.value(QStringLiteral("Name"));
            } else if (code == u'k') {
                argument += desktopFile;
            } else if (code == u'%') {
                argument += QLatin1Char('%');
            }
        }
        // A token that held only codes expanding to nothing (such as "%i") is dropped. A token
        // with no '%' is kept even when empty, such as a quoted "".
        if (!argument.isEmpty() || !token.contains(QLatin1Char('%')))
            command << argument;
    }
    // When no %f, %F, %u or %U appeared, the path is appended as the last argument.
    if (!fileGiven)
        command << hostPath;
    return command;
}

} // namespace platform
