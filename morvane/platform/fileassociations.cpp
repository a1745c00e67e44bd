/*
 * Registers, removes and checks the program's file types with the desktop. On Windows each verb
 * becomes keys under the user's Software\Classes. Elsewhere it becomes a shared-mime-info package,
 * a hidden desktop entry whose Exec line DesktopExec builds from the verb's command, and, for the
 * open verb, a default line in the user's mimeapps.list. RefreshFileTypes runs the update tools
 * that AssociationTools::Find located. CheckFileTypeVerb reads each piece back and names every one
 * that does not match.
 */
#include "platform/fileassociations.h"

#include "platform/atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include "platform/desktopentry.h"
#endif

namespace platform {

namespace {

// A desktop entry's string values escape these characters.
QString EscapeValue(QString text) {
    // Backslashes are doubled first, so the backslashes added for the later escapes are not
    // doubled again.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return text;
}

// An Exec argument: percent signs doubled (a lone one starts a field code), and, only when it
// holds a character the Exec syntax reserves, double quotes around it with '"', '`', '$' and
// '\' escaped by a backslash.
QString ExecArgument(QString argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    static const QString escaped = QStringLiteral("\"`$\\");
    // Percent signs are doubled before the check: "100%" becomes "100%%" and, holding nothing
    // reserved, stays unquoted. "a b" becomes "\"a b\"" and "$x" becomes "\"\$x\"".
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (std::none_of(argument.begin(), argument.end(),
                     [](QChar c) { return reserved.contains(c); }))
        return argument;
    QString quoted(QLatin1Char('"'));
    for (QChar c : argument) {
        if (escaped.contains(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// The words of a verb's command: the program read back as QuoteProgram writes it (or up to
// the first blank when it is not quoted), then each argument as written between blanks
// outside double quotes.
QStringList CommandWords(const QString& command) {
    QString program;
    qsizetype i = 0;
    bool quoted = false;
    // The program is read by the Windows command-line convention that QuoteProgram writes. Quotes
    // toggle, so "\"C:\Program Files\m.exe\" \"%1\"" gives the program "C:\Program Files\m.exe".
    for (; i < command.size(); ++i) {
        const QChar c = command[i];
        if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t')))
            break;
        if (c == QLatin1Char('\\')) {
            qsizetype end = i;
            while (end < command.size() && command[end] == QLatin1Char('\\'))
                ++end;
            const bool beforeQuote = end < command.size() && command[end] == QLatin1Char('"');
            const qsizetype run = end - i;
            // A backslash run before a quote is halved, and an odd run also yields a literal
            // quote. Example: three backslashes then a quote give one backslash and '"', and i =
            // end skips that quote. An even run leaves i just before the quote, so the quote then
            // toggles quoting.
            program += QString(beforeQuote ? run / 2 : run, QLatin1Char('\\'));
            if (beforeQuote && run % 2 == 1) {
                program += QLatin1Char('"');
                i = end;
            } else {
                i = end - 1;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else {
            program += c;
        }
    }
    QStringList words{program};
    qsizetype start = -1;
    quoted = false;
    // The scan starts at the blank that ended the program and runs to i == size to flush the last
    // word. Arguments keep their quotes as written, so "\"%1\"" stays "\"%1\"".
    for (; i <= command.size(); ++i) {
        const bool blank = i == command.size() ||
                           (!quoted && (command[i] == QLatin1Char(' ') || command[i] == u'\t'));
        if (blank) {
            if (start >= 0)
                words << command.mid(start, i - start);
            start = -1;
            continue;
        }
        if (start < 0)
            start = i;
        if (command[i] == QLatin1Char('"'))
            quoted = !quoted;
    }
    return words;
}

// Where `mimeType`'s line of a mimeapps.list's "[Default Applications]" section is: the
// section's header (-1 when there is none), the line (-1 when there is none) and where a new
// line would go (after the section's last line that is not empty).
struct DefaultLine {
    qsizetype section = -1;
    qsizetype line = -1;
    qsizetype insertAt = -1;
};

DefaultLine FindDefaultLine(const QList<QByteArray>& lines, const QString& mimeType) {
    DefaultLine found;
    // Only the first "[Default Applications]" header is used.
    for (qsizetype i = 0; i < lines.size() && found.section < 0; ++i) {
        if (lines[i].trimmed() == "[Default Applications]")
            found.section = i;
    }
    if (found.section < 0)
        return found;
    found.insertAt = found.section + 1;
    for (qsizetype i = found.section + 1; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        if (trimmed.startsWith('['))
            break;
        const qsizetype equals = trimmed.indexOf('=');
        // Keys are compared after trimming, as UTF-8 bytes.
        if (equals > 0 && trimmed.left(equals).trimmed() == mimeType.toUtf8()) {
            found.line = i;
            break;
        }
        // insertAt follows the last non-empty line, comments included. A new line therefore goes
        // before the blank lines ahead of the next section. Example: header at 0, "a=b" at 1, ""
        // at 2 and "[X]" at 3 give insertAt 2.
        if (!trimmed.isEmpty())
            found.insertAt = i + 1;
    }
    return found;
}

// An extension in lower case without its dot.
QString Kind(const QString& extension) {
    // ".MAP" and "map" both give "map".
    QString kind = extension.toLower();
    if (kind.startsWith(QLatin1Char('.')))
        kind.remove(0, 1);
    return kind;
}

#ifndef Q_OS_WIN
QString DataHome() {
    const QString set = qEnvironmentVariable("XDG_DATA_HOME");
    return set.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : set;
}

QString ConfigHome() {
    const QString set = qEnvironmentVariable("XDG_CONFIG_HOME");
    return set.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : set;
}

QString PackagePath(const QString& extension) {
    // ".map" gives "<data home>/mime/packages/morvane-map.xml".
    return DataHome() + QStringLiteral("/mime/packages/morvane-") + Kind(extension) +
           QStringLiteral(".xml");
}

QString EntryPath(const FileTypeVerb& verb) {
    return DataHome() + QStringLiteral("/applications/") +
           DesktopFileName(verb.extension, verb.verb);
}

QString MimeAppsList() {
    return ConfigHome() + QStringLiteral("/mimeapps.list");
}

// Earlier versions wrote a picture of their own for each type under this name.
QString OldIconPath(const QString& extension) {
    // The type's '/' becomes '-': "application/x-morvane-map" gives
    // "application-x-morvane-map.svg".
    return DataHome() + QStringLiteral("/icons/hicolor/scalable/mimetypes/") +
           MimeTypeOf(extension).replace(QLatin1Char('/'), QLatin1Char('-')) +
           QStringLiteral(".svg");
}

// The installed hicolor icon for an icon location "<program>,<index>"; empty for an index
// that has none.
QString IconName(const QString& location) {
    static const char* const names[] = {"morvane-profile", "morvane-map", "morvane-demo",
                                        "morvane-cinematic"};
    bool number = false;
    // The index is read after the last comma, so "prog.exe,2" gives "morvane-map". A location
    // without a comma is parsed whole, and a non-number or any index outside 1 to 4 gives empty.
    const int index =
        location.mid(location.lastIndexOf(QLatin1Char(',')) + 1).trimmed().toInt(&number);
    return number && index >= 1 && index <= 4 ? QLatin1String(names[index - 1]) : QString();
}

bool IsDefaultVerb(const FileTypeVerb& verb) {
    // "Open" and "OPEN" also count as the default verb.
    return verb.verb.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    // Missing parent directories are created first, and a failure there fails the write.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteFileAtomically(path, bytes);
}

// A file's bytes; empty when it is missing or cannot be read.
QByteArray ReadFile(const QString& path) {
    QByteArray text;
    // The result is ignored, so a file that cannot be read gives whatever bytes ReadDesktopFile
    // left.
    ReadDesktopFile(path, text);
    return text;
}

// For the "open" verb, rewrites the user's mimeapps.list through `change` (given the text,
// the verb's MIME type and its desktop entry's file name); a list that cannot be read (or is
// no regular file) is left alone and an unchanged one is not written.
void ChangeDefault(const FileTypeVerb& verb,
                   QByteArray (*change)(const QByteArray&, const QString&, const QString&),
                   QStringList& failed) {
    if (!IsDefaultVerb(verb))
        return;
    const QString list = MimeAppsList();
    QByteArray text;
    // A missing list reads as empty and succeeds, so a first registration creates the file with
    // its section.
    if (!ReadDesktopFile(list, text)) {
        failed << list;
        return;
    }
    const QByteArray changed =
        change(text, MimeTypeOf(verb.extension), DesktopFileName(verb.extension, verb.verb));
    // An unchanged text is not rewritten.
    if (changed != text && !WriteFile(list, changed))
        failed << list;
}

bool RunTool(const QString& program, const QStringList& arguments, QString* error) {
    QProcess process;
    process.start(program, arguments);
    // The tool is given 60000 ms (60 s) to finish. A crash and a non-zero exit code both fail, and
    // the message holds the command line and the tool's stderr.
    if (!process.waitForStarted() || !process.waitForFinished(60000) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                 QStringLiteral(" failed: ") +
                 QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

QByteArray MimePackage(const FileTypeVerb& verb) {
    const QString icon = IconName(verb.icon);
    // Title and extension are HTML-escaped, and the icon element appears only when IconName finds
    // one. The glob keeps the dot: ".map" gives "*.map".
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<mime-info xmlns=\"http://www.freedesktop.org/standards/"
                           "shared-mime-info\">\n"
                           "  <mime-type type=\"") +
            MimeTypeOf(verb.extension) + QStringLiteral("\">\n    <comment>") +
            verb.title.toHtmlEscaped() + QStringLiteral("</comment>\n") +
            (icon.isEmpty()
                 ? QString()
                 : QStringLiteral("    <icon name=\"") + icon + QStringLiteral("\"/>\n")) +
            QStringLiteral("    <glob pattern=\"*") + verb.extension.toLower().toHtmlEscaped() +
            QStringLiteral("\"/>\n  </mime-type>\n</mime-info>\n"))
        .toUtf8();
}

QByteArray DesktopEntry(const FileTypeVerb& verb) {
    const QString icon = IconName(verb.icon);
    // NoDisplay=true keeps the entry out of menus while it still serves its MIME type. MimeType
    // ends with ';' because its value is a list.
    return (QStringLiteral("[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=") +
            EscapeValue(verb.verb) + QStringLiteral("\nComment=") + EscapeValue(verb.title) +
            QStringLiteral("\nNoDisplay=true\nMimeType=") + MimeTypeOf(verb.extension) +
            QStringLiteral(";\n") +
            (icon.isEmpty() ? QString() : QStringLiteral("Icon=") + icon + QLatin1Char('\n')) +
            QStringLiteral("Exec=") + DesktopExec(verb.command) + QLatin1Char('\n'))
        .toUtf8();
}

// Whether a compiled globs2 file gives `glob` to `mimeType` (lines "weight:type:glob").
bool HasGlob(const QByteArray& globs2, const QString& mimeType, const QString& glob) {
    for (const QByteArray& line : globs2.split('\n')) {
        // A line is "weight:type:glob", such as "50:application/x-morvane-map:*.map". Type and
        // glob must match exactly.
        const QList<QByteArray> fields = line.trimmed().split(':');
        if (fields.size() >= 3 && fields[1] == mimeType.toUtf8() && fields[2] == glob.toUtf8())
            return true;
    }
    return false;
}
#endif

} // namespace

AssociationTools AssociationTools::Find() {
    AssociationTools tools;
#ifndef Q_OS_WIN
    // A tool not found on PATH stays empty and is skipped by RefreshFileTypes. On Windows both
    // stay empty.
    tools.updateMimeDatabase =
        QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    tools.updateDesktopDatabase =
        QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
#endif
    return tools;
}

QString QuoteProgram(const QString& program) {
    QString quoted(QLatin1Char('"'));
    qsizetype backslashes = 0;
    // Each quote is preceded by its backslash run doubled plus one more, and a trailing run is
    // doubled before the closing quote. "C:\dir\" becomes "\"C:\dir\\\"" and a"b becomes
    // "\"a\\\"b\"". CommandWords reads both back.
    for (QChar c : program) {
        if (c == QLatin1Char('"'))
            quoted += QString(backslashes + 1, QLatin1Char('\\'));
        backslashes = c == QLatin1Char('\\') ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted + QString(backslashes, QLatin1Char('\\')) + QLatin1Char('"');
}

QString MimeTypeOf(const QString& extension) {
    // ".map" gives "application/x-morvane-map".
    return QStringLiteral("application/x-morvane-") + Kind(extension);
}

QString DesktopFileName(const QString& extension, const QString& verb) {
    QString slug;
    // ASCII letters and digits are kept, and every other run becomes one dash (never a leading
    // one); trailing dashes are chopped. "Open With Editor" with ".map" gives
    // "morvane-map-open-with-editor.desktop".
    for (QChar c : verb.toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-')))
            slug += QLatin1Char('-');
    }
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    return QStringLiteral("morvane-") + Kind(extension) + QLatin1Char('-') + slug +
           QStringLiteral(".desktop");
}

// The program and each argument become one Exec argument, quoted only where the syntax needs
// it; "%1" in quotes becomes the file's field code %f (the program rebuilds its command line
// from the arguments it receives, so the value comes back quoted). Then the whole line gets
// the escaping of a desktop entry's string value.
QString DesktopExec(const QString& command) {
    QStringList exec;
    for (const QString& word : CommandWords(command)) {
        // The first word, the program, always goes through ExecArgument. A later word holding
        // "\"%1\"" gets %f in its place: "\"/opt/m/m\" \"%1\"" gives "/opt/m/m %f".
        if (!exec.isEmpty() && word.contains(QLatin1String("\"%1\"")))
            exec << QString(word).replace(QLatin1String("\"%1\""), QLatin1String("%f"));
        else
            exec << ExecArgument(word);
    }
    return EscapeValue(exec.join(QLatin1Char(' ')));
}

QByteArray SetDefaultApplication(const QByteArray& mimeAppsList, const QString& mimeType,
                                 const QString& desktopFile) {
    // The entry replaces the whole value with this one id, such as
    // "application/x-morvane-map=morvane-map-open.desktop;".
    const QByteArray entry =
        (mimeType + QLatin1Char('=') + desktopFile + QLatin1Char(';')).toUtf8();
    QList<QByteArray> lines = mimeAppsList.split('\n');
    const DefaultLine found = FindDefaultLine(lines, mimeType);
    // Without the section, a new one is appended at the end, after a newline when the text lacks
    // one.
    if (found.section < 0) {
        QByteArray text = mimeAppsList;
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
        return text + "[Default Applications]\n" + entry + '\n';
    }
    // Line endings are kept. A replaced line keeps its own '\r', and an inserted one copies the
    // header's.
    const bool cr = lines[found.section].endsWith('\r');
    if (found.line >= 0)
        lines[found.line] = entry + (lines[found.line].endsWith('\r') ? "\r" : "");
    else
        lines.insert(found.insertAt, entry + (cr ? "\r" : ""));
    // Splitting and joining on '\n' leaves every other line byte for byte as it was.
    return lines.join('\n');
}

QByteArray RemoveDefaultApplication(const QByteArray& mimeAppsList, const QString& mimeType,
                                    const QString& desktopFile) {
    QList<QByteArray> lines = mimeAppsList.split('\n');
    const DefaultLine found = FindDefaultLine(lines, mimeType);
    if (found.line < 0)
        return mimeAppsList;
    const QByteArray value = lines[found.line].mid(lines[found.line].indexOf('=') + 1);
    QList<QByteArray> ids;
    for (const QByteArray& id : value.split(';')) {
        if (!id.trimmed().isEmpty())
            ids << id.trimmed();
    }
    // The line is removed only when its value is exactly this one id. "x=ours.desktop;" goes, but
    // "x=ours.desktop;other.desktop;" stays untouched.
    if (ids != QList<QByteArray>{desktopFile.toUtf8()})
        return mimeAppsList;
    lines.removeAt(found.line);
    return lines.join('\n');
}

QStringList RegisterFileTypeVerb(const FileTypeVerb& verb) {
    // Collects the paths or keys that could not be written; empty means every part was written.
    QStringList failed;
#ifdef Q_OS_WIN
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"),
                      QSettings::NativeFormat);
    // The "/Default" name addresses a key's default value.
    classes.setValue(verb.className + QStringLiteral("/Default"), verb.title);
    if (!verb.extension.isEmpty())
        classes.setValue(verb.extension + QStringLiteral("/Default"), verb.className);
    classes.setValue(verb.className + QStringLiteral("/shell/") + verb.verb +
                         QStringLiteral("/command/Default"),
                     verb.command);
    classes.setValue(verb.className + QStringLiteral("/DefaultIcon/Default"), verb.icon);
    classes.sync();
    // A single entry reports any failure of the whole batch.
    if (classes.status() != QSettings::NoError)
        failed << QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\") + verb.className;
#else
    const QString package = PackagePath(verb.extension);
    // Each step runs regardless of the earlier ones, so a failed package still lets the entry and
    // the default be written.
    if (!WriteFile(package, MimePackage(verb)))
        failed << package;
    const QString entry = EntryPath(verb);
    if (!WriteFile(entry, DesktopEntry(verb)))
        failed << entry;
    // The result is ignored; a missing file is the usual case.
    QFile::remove(OldIconPath(verb.extension)); // the type names the installed icon now
    ChangeDefault(verb, SetDefaultApplication, failed);
#endif
    return failed;
}

QStringList UnregisterFileTypeVerb(const FileTypeVerb& verb) {
    QStringList failed;
#ifdef Q_OS_WIN
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"),
                      QSettings::NativeFormat);
    // Removes the whole class key with all its verbs. The extension's default goes only while it
    // still names this class.
    classes.remove(verb.className);
    if (!verb.extension.isEmpty() &&
        classes.value(verb.extension + QStringLiteral("/Default")).toString() == verb.className)
        classes.remove(verb.extension + QStringLiteral("/Default"));
    classes.sync();
    if (classes.status() != QSettings::NoError)
        failed << QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\") + verb.className;
#else
    for (const QString& path :
         {PackagePath(verb.extension), EntryPath(verb), OldIconPath(verb.extension)}) {
        // A file that is already absent is no failure.
        if (QFileInfo(path).exists() && !QFile::remove(path))
            failed << path;
    }
    ChangeDefault(verb, RemoveDefaultApplication, failed);
#endif
    return failed;
}

void RefreshFileTypes(const AssociationTools& tools,
                      const std::function<void(const QString&)>& log) {
#ifdef Q_OS_WIN
    Q_UNUSED(tools);
    Q_UNUSED(log);
#else
    // Each tool is given the directory it compiles under the data home. A missing tool or
    // directory is skipped, and failures go only to the log.
    const std::pair<QString, QString> updates[] = {
        {tools.updateMimeDatabase, DataHome() + QStringLiteral("/mime")},
        {tools.updateDesktopDatabase, DataHome() + QStringLiteral("/applications")}};
    for (const auto& [program, directory] : updates) {
        QString error;
        if (!program.isEmpty() && QFileInfo(directory).isDir() &&
            !RunTool(program, {directory}, &error))
            log(error);
    }
#endif
}

QStringList CheckFileTypeVerb(const FileTypeVerb& verb) {
    // Each fault names the file, or the file and what it lacks. The list stays empty on Windows.
    QStringList faults;
#ifdef Q_OS_WIN
    Q_UNUSED(verb);
#else
    const QString mimeType = MimeTypeOf(verb.extension);
    const QString package = PackagePath(verb.extension);
    // The package is compared byte for byte with a fresh one, so a changed title or icon also
    // counts as a fault.
    if (ReadFile(package) != MimePackage(verb))
        faults << package;
    const QString globs = DataHome() + QStringLiteral("/mime/globs2");
    const QString glob = QLatin1Char('*') + verb.extension.toLower();
    if (!HasGlob(ReadFile(globs), mimeType, glob))
        faults << globs + QStringLiteral(": ") + glob + QStringLiteral(" is not ") + mimeType;

    const QString entry = EntryPath(verb);
    // The sample path holds a blank, which tests that the file stays a single argument.
    const QString file = QStringLiteral("/a folder/a file") + verb.extension;
    QStringList expected = CommandWords(verb.command);
    // Only the arguments get the sample file in place of "\"%1\"", matching the %f that
    // DesktopExec put there. The program word is left unchanged.
    for (qsizetype i = 1; i < expected.size(); ++i)
        expected[i].replace(QLatin1String("\"%1\""), file);
    const QFileInfo program(expected.first());
    // The entry must yield exactly the expected words, and the program must be an existing
    // executable file.
    if (DesktopEntryCommand(entry, file) != expected || !program.isFile() ||
        !program.isExecutable())
        faults << entry + QStringLiteral(": does not start ") + expected.first();

    const QString desktopFile = DesktopFileName(verb.extension, verb.verb);
    // Only the open verb is checked. The entry that wins must be this data-home file itself, not
    // another file of the same name.
    if (IsDefaultVerb(verb) && DesktopEntryForMimeType(mimeType) != entry)
        faults << MimeAppsList() + QStringLiteral(": ") + mimeType +
                      QStringLiteral(" does not open with ") + desktopFile;
#endif
    return faults;
}

} // namespace platform
