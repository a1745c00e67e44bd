#include "platform/fileassociations.h"

#include "platform/atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace platform {

namespace {

// A desktop entry's string values escape these characters.
QString EscapeValue(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return text;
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

QString Kind(const QString& extension) {
    QString kind = extension.toLower();
    if (kind.startsWith(QLatin1Char('.')))
        kind.remove(0, 1);
    return kind;
}

QString IconName(const QString& extension) {
    return MimeTypeOf(extension).replace(QLatin1Char('/'), QLatin1Char('-'));
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteFileAtomically(path, bytes);
}

bool RunTool(const QString& program, const QStringList& arguments, QString* error = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(60000) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error)
            *error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                     QStringLiteral(" failed: ") +
                     QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

QByteArray MimePackage(const FileTypeVerb& verb) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/"
                          "shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <icon name=\"%3\"/>\n"
                          "    <glob pattern=\"*%4\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(MimeTypeOf(verb.extension), verb.title.toHtmlEscaped(), IconName(verb.extension),
             verb.extension.toLower().toHtmlEscaped())
        .toUtf8();
}

QByteArray DesktopEntry(const FileTypeVerb& verb) {
    return (QStringLiteral("[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=") +
            EscapeValue(verb.verb) + QStringLiteral("\nComment=") + EscapeValue(verb.title) +
            QStringLiteral("\nNoDisplay=true\nMimeType=") + MimeTypeOf(verb.extension) +
            QStringLiteral(";\nIcon=") + IconName(verb.extension) + QStringLiteral("\nExec=") +
            DesktopExec(verb.command) + QLatin1Char('\n'))
        .toUtf8();
}

// The picture for an icon location "<program>,<index>", when the program carries it.
void WriteIcon(const FileTypeVerb& verb, QStringList& failed) {
    const QString index = verb.icon.mid(verb.icon.lastIndexOf(QLatin1Char(',')) + 1).trimmed();
    QFile picture(QStringLiteral(":/morvane/images/filetype-") + index + QStringLiteral(".svg"));
    if (!picture.open(QIODevice::ReadOnly))
        return;
    const QString path = DataHome() + QStringLiteral("/icons/hicolor/scalable/mimetypes/") +
                         IconName(verb.extension) + QStringLiteral(".svg");
    if (!WriteFile(path, picture.readAll()))
        failed << path;
}
#endif

} // namespace

AssociationTools AssociationTools::Find() {
    AssociationTools tools;
#ifndef Q_OS_WIN
    tools.xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    tools.updateMimeDatabase =
        QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    tools.updateDesktopDatabase =
        QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
#endif
    return tools;
}

QString MimeTypeOf(const QString& extension) {
    QString kind = extension.toLower();
    if (kind.startsWith(QLatin1Char('.')))
        kind.remove(0, 1);
    return QStringLiteral("application/x-morvane-") + kind;
}

QString DesktopFileName(const QString& extension, const QString& verb) {
    QString slug;
    for (QChar c : verb.toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-')))
            slug += QLatin1Char('-');
    }
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    QString kind = extension.toLower();
    kind.remove(QLatin1Char('.'));
    return QStringLiteral("morvane-") + kind + QLatin1Char('-') + slug + QStringLiteral(".desktop");
}

// The program stays one quoted argument; each other argument is taken as written between
// blanks outside double quotes, with "%1" in quotes made the file's field code %f (the
// program rebuilds its command line from the arguments it receives, so the value comes back
// quoted). Arguments holding characters the Exec syntax reserves are quoted with those
// escaped; then the whole line gets the escaping of a desktop entry's string value.
QString DesktopExec(const QString& command) {
    const auto quote = [](QString argument) {
        static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
        const bool needs = std::any_of(argument.begin(), argument.end(),
                                       [](QChar c) { return reserved.contains(c); });
        if (!needs)
            return argument;
        QString quoted;
        for (QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        return QLatin1Char('"') + quoted + QLatin1Char('"');
    };
    QStringList arguments;
    qsizetype start = -1;
    bool quoted = false;
    for (qsizetype i = 0; i <= command.size(); ++i) {
        const bool blank = i == command.size() ||
                           (!quoted && (command[i] == QLatin1Char(' ') || command[i] == u'\t'));
        if (blank) {
            if (start >= 0)
                arguments << command.mid(start, i - start);
            start = -1;
            continue;
        }
        if (start < 0)
            start = i;
        if (command[i] == QLatin1Char('"'))
            quoted = !quoted;
    }
    QStringList exec;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        if (i == 0) {
            argument.remove(QLatin1Char('"'));
            argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
            QString escaped;
            for (QChar c : argument) {
                if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                    c == QLatin1Char('\\'))
                    escaped += QLatin1Char('\\');
                escaped += c;
            }
            exec << QLatin1Char('"') + escaped + QLatin1Char('"');
        } else if (argument.contains(QLatin1String("\"%1\""))) {
            exec << argument.replace(QLatin1String("\"%1\""), QLatin1String("%f"));
        } else {
            exec << quote(argument.replace(QLatin1Char('%'), QStringLiteral("%%")));
        }
    }
    return EscapeValue(exec.join(QLatin1Char(' ')));
}

QByteArray SetDefaultApplication(const QByteArray& mimeAppsList, const QString& mimeType,
                                 const QString& desktopFile) {
    const QByteArray entry =
        (mimeType + QLatin1Char('=') + desktopFile + QLatin1Char(';')).toUtf8();
    const QByteArray header = "[Default Applications]";
    QList<QByteArray> lines = mimeAppsList.split('\n');
    qsizetype section = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == header) {
            section = i;
            break;
        }
    }
    if (section < 0) {
        QByteArray text = mimeAppsList;
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
        return text + header + '\n' + entry + '\n';
    }
    qsizetype insertAt = section + 1;
    for (qsizetype i = section + 1; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        if (trimmed.startsWith('['))
            break;
        const qsizetype equals = trimmed.indexOf('=');
        if (equals > 0 && trimmed.left(equals).trimmed() == mimeType.toUtf8()) {
            const bool cr = lines[i].endsWith('\r');
            lines[i] = entry + (cr ? "\r" : "");
            return lines.join('\n');
        }
        if (!trimmed.isEmpty())
            insertAt = i + 1;
    }
    const bool cr = lines[section].endsWith('\r');
    lines.insert(insertAt, entry + (cr ? "\r" : ""));
    return lines.join('\n');
}

QStringList RegisterFileTypeVerb(const FileTypeVerb& verb, const AssociationTools& tools) {
    QStringList failed;
#ifdef Q_OS_WIN
    Q_UNUSED(tools);
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"),
                      QSettings::NativeFormat);
    classes.setValue(verb.className + QStringLiteral("/Default"), verb.title);
    if (!verb.extension.isEmpty())
        classes.setValue(verb.extension + QStringLiteral("/Default"), verb.className);
    classes.setValue(verb.className + QStringLiteral("/shell/") + verb.verb +
                         QStringLiteral("/command/Default"),
                     verb.command);
    classes.setValue(verb.className + QStringLiteral("/DefaultIcon/Default"), verb.icon);
    classes.sync();
    if (classes.status() != QSettings::NoError)
        failed << QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\") + verb.className;
#else
    const QString mimeType = MimeTypeOf(verb.extension);
    const QString desktopFile = DesktopFileName(verb.extension, verb.verb);
    const bool isDefault = verb.verb.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0;
    if (!tools.xdgMime.isEmpty()) {
        QTemporaryDir scratch;
        const QString package =
            scratch.filePath(QStringLiteral("morvane-") + Kind(verb.extension) + ".xml");
        QString error;
        if (!WriteFile(package, MimePackage(verb)) ||
            !RunTool(tools.xdgMime, {"install", "--mode", "user", package}, &error))
            failed << (error.isEmpty() ? package : error);
    } else {
        const QString package = DataHome() + QStringLiteral("/mime/packages/morvane-") +
                                Kind(verb.extension) + QStringLiteral(".xml");
        if (!WriteFile(package, MimePackage(verb)))
            failed << package;
    }
    const QString entryPath = DataHome() + QStringLiteral("/applications/") + desktopFile;
    if (!WriteFile(entryPath, DesktopEntry(verb)))
        failed << entryPath;
    WriteIcon(verb, failed);
    if (isDefault) {
        QString error;
        if (!tools.xdgMime.isEmpty()) {
            if (!RunTool(tools.xdgMime, {"default", desktopFile, mimeType}, &error))
                failed << error;
        } else {
            const QString list = ConfigHome() + QStringLiteral("/mimeapps.list");
            QFile current(list);
            QByteArray text;
            if (current.exists() && (!current.open(QIODevice::ReadOnly) ||
                                     (text = current.readAll(), current.error() != QFile::NoError)))
                failed << list;
            else if (!WriteFile(list, SetDefaultApplication(text, mimeType, desktopFile)))
                failed << list;
        }
    }
#endif
    return failed;
}

void RefreshFileTypes(const AssociationTools& tools,
                      const std::function<void(const QString&)>& log) {
#ifdef Q_OS_WIN
    Q_UNUSED(tools);
    Q_UNUSED(log);
#else
    QString error;
    if (!tools.updateMimeDatabase.isEmpty() &&
        !RunTool(tools.updateMimeDatabase, {DataHome() + QStringLiteral("/mime")}, &error))
        log(error);
    if (!tools.updateDesktopDatabase.isEmpty() &&
        !RunTool(tools.updateDesktopDatabase, {DataHome() + QStringLiteral("/applications")},
                 &error))
        log(error);
#endif
}

} // namespace platform
