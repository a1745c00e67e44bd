/*
 * Finds, lists and creates config files. FindConf picks the main config of baseq2 in the current
 * directory, and ConfigSearch lists a game directory's configs as menu captions paired with engine
 * exec names. NewConfig asks for a name, writes the new file, hands its path to the caller's
 * `open` and may append an exec line to autoexec.cfg through AddToAutoexec. Paths are built with
 * backslashes and go through platform::ResolvePath before a file is read or written.
 */
#include "content/configfiles.h"

#include "launch/enginetext.h"
#include "launch/helpers.h"
#include "launch/prompter.h"
#include "platform/atomicwrite.h"
#include "platform/winpath.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

// The patterns are tried in this order, and the first one whose listing is not empty wins. Only
// the first name of that listing is kept. For example, with no custom.* or user.* file but
// autoexec.cfg present, the result is "AUTOEXEC.CFG".
QString FindConf() {
    static const char* const patterns[] = {
        "baseq2\\custom.cfg",   "baseq2\\user.cfg", "baseq2\\custom.*", "baseq2\\user.*",
        "baseq2\\autoexec.cfg", "baseq2\\*.scr",    "baseq2\\*.cfg"};
    for (const char* pattern : patterns) {
        const QStringList names = platform::ListDirectory(QString::fromLatin1(pattern),
                                                          platform::ListFilter::OrdinaryFiles);
        if (!names.isEmpty())
            return names.first().toUpper();
    }
    return QString();
}

QList<ConfigFile> ConfigSearch(const QString& directory, const QString& mainConfig) {
    struct Group {
        const char* folder; // empty: the directory itself
        const char* pattern;
        const char* prefix;
    };
    static const Group groups[] = {{"", "*.cfg", ""},
                                   {"", "*.scr", ""},
                                   {"", "custom.*", ""},
                                   {"", "user.*", ""},
                                   {"configs", "*.cfg", "Configs\\"},
                                   {"config", "*.cfg", "Config\\"},
                                   {"scripts", "*.cfg", "Scripts\\"},
                                   {"macros", "*.cfg", "Macros\\"},
                                   {"macro", "*.cfg", "Macro\\"}};
    // The trailing backslash lets every group append its pattern or folder directly: q2\ctf
    // becomes q2\ctf\, and the first group then lists q2\ctf\*.cfg.
    QString base = directory;
    if (!base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('\\');
    QList<ConfigFile> found;
    for (const Group& group : groups) {
        const QString folder = QString::fromLatin1(group.folder);
        const QString in = folder.isEmpty() ? base : base + folder + QLatin1Char('\\');
        const QStringList names = platform::ListDirectory(in + QLatin1String(group.pattern),
                                                          platform::ListFilter::OrdinaryFiles);
        if (names.isEmpty())
            continue;
#ifdef Q_OS_WIN
        const QString execFolder = folder.isEmpty() ? QString() : QString::fromLatin1(group.prefix);
#else
        const QString execFolder =
            folder.isEmpty()
                ? QString()
                : QFileInfo(platform::ResolvePath(base + folder)).fileName() + QLatin1Char('/');
#endif
        for (const QString& name : names) {
            // The main config is compared with the bare file name, so a file of that name is
            // skipped inside the folders as well, not only in the directory itself.
            if (name.compare(mainConfig, Qt::CaseInsensitive) == 0)
                continue;
            found.push_back({QLatin1String(group.prefix) + name, execFolder + name});
        }
    }
    return found;
}

bool SafeExecName(const QString& name) {
    return !EngineNameSeparator(name);
}

// Only a blank leads to quoting: "my bots.cfg" gives exec "my bots.cfg", while "bots.cfg" gives
// exec bots.cfg.
QString ExecLine(const QString& name) {
    return name.contains(QLatin1Char(' ')) ? "exec \"" + name + "\"" : "exec " + name;
}

namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Proposes autoexec.cfg when the directory has none. Otherwise it proposes the game directory's
// own config, such as "ctf.cfg" for patch ctf. The prompt starts empty when that file exists, when
// the directory is named like the patch, or when the patch is baseq2.
QString ProposedConfigName(const QString& inDir, const QString& patchName) {
    if (!FileExists(inDir + "\\autoexec.cfg"))
        return QStringLiteral("autoexec.cfg");
    const QString own = patchName + ".cfg";
    if (!FileExists(inDir + "\\" + own) && !SameName(inDir, patchName) &&
        !SameName(patchName, QStringLiteral("baseq2")))
        return own;
    return QString();
}

void AddToAutoexec(const QString& inDir, const QString& name, Prompter& prompter) {
    if (prompter.Message(Prompter::Icon::Question, QStringLiteral("Add To Autoexec.cfg"),
                         "Do you want 'exec " + name + "' added to the autoexec.cfg\r\nin " +
                             inDir + "?",
                         Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    const QString host = platform::ResolvePath(inDir + "\\autoexec.cfg");
    QFile file(host);
    bool done = file.open(QIODevice::ReadOnly);
    if (done) {
        // The whole old text is kept and the exec line follows it after a line break, so an
        // autoexec.cfg without a final line end does not run into the new line.
        const QByteArray appended =
            file.readAll() + "\r\n" + ExecLine(name).toLocal8Bit() + "\r\n\r\n";
        // A read error is checked after readAll, and the text is written back only after a
        // complete read, so a partly read autoexec.cfg never replaces the full one.
        done = file.error() == QFileDevice::NoError;
        file.close();
        done = done && platform::WriteFileAtomically(host, appended);
    }
    if (!done)
        prompter.Message(Prompter::Icon::Critical, QStringLiteral("Cant Open Autoexec.cfg"),
                         QStringLiteral("Unable to open 'autoexec.cfg'"));
}

} // namespace

void NewConfig(const QString& inDir, const QString& patchName, const QString& alwaysIncCommand,
               Prompter& prompter, const std::function<void(const QString&)>& open) {
    QString name =
        prompter.Input(QStringLiteral("Enter the filename of the new config (*.cfg)"),
                       QStringLiteral("Enter Config Name"), ProposedConfigName(inDir, patchName));
    // An empty answer ends without creating a file or showing a message.
    if (name.isEmpty())
        return;
    if (!MatchesPattern(name, QStringLiteral("*.cfg")))
        name += QStringLiteral(".cfg");
    // A control character (a pasted line break) would also end the exec line in autoexec.cfg.
    if (!ValidFileName(name) || EngineSeparator(name)) {
        prompter.Message(Prompter::Icon::Warning, QStringLiteral("Invalid File Name!"),
                         name + " is not a valid file name");
        return;
    }
    const QString path = inDir + "\\" + name;
    if (FileExists(path)) {
        prompter.Message(Prompter::Icon::Warning, QStringLiteral("File Already Exists"),
                         name + " already exsits in " + inDir);
        return;
    }
    const bool isAutoexec = SameName(name, QStringLiteral("autoexec.cfg"));
    QString text = "//created on " +
                   QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) + "\r\n";
    if (isAutoexec && !alwaysIncCommand.isEmpty())
        text += alwaysIncCommand + "\r\n";
    if (!platform::WriteFileAtomically(platform::ResolvePath(path), text.toLocal8Bit())) {
        prompter.Message(Prompter::Icon::Critical, QStringLiteral("Unable To Create File!"),
                         "Error creating " + name + " in " + inDir);
        return;
    }
    open(path);
    // The exec offer comes only after the file was created and opened. It is never made for a new
    // autoexec.cfg, which would otherwise exec itself.
    if (!isAutoexec && FileExists(inDir + "\\autoexec.cfg"))
        AddToAutoexec(inDir, name, prompter);
}
