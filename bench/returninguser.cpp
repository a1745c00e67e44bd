/*
 * Supplies the start-up benchmarks with a prompter that declines every question while counting
 * them, and prepares a returning user's state. That state is a ~/Quake2 link to the generated
 * tree, a settings store written key by key, and one full start of the launch window that must ask
 * nothing. StartUpInstallation gives the tree a Quake2.exe that holds only a shell interpreter
 * line.
 */
#include "returninguser.h"

#include "installationgenerator.h"

#include "launch/programstate.h"
#include "platform/settingsstore.h"
#include "ui/frmmain.h"

#include <QDir>
#include <QFile>

Prompter::Answer SilentPrompter::Message(Icon, const QString&, const QString&, Buttons buttons,
                                         std::optional<Answer>) {
    // Every kind of question raises the count, so one asked question is enough to make
    // StoreReturningUser fail.
    ++questions_;
    // An Ok-only message is answered Ok, a Yes/No question No, and any other button set Cancel.
    // The suggested default answer is ignored.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString SilentPrompter::Input(const QString&, const QString&, const QString&) {
    ++questions_;
    return QString();
}

QString SilentPrompter::BrowseForFolder(const QString&) {
    ++questions_;
    return QString();
}

QString SilentPrompter::OpenFileName(const QString&, const QString&, const QString&,
                                     const QString&) {
    ++questions_;
    return QString();
}

QString SilentPrompter::SaveFileName(const QString&, const QString&, const QString&,
                                     const QString&) {
    ++questions_;
    return QString();
}

QString StartUpInstallation(int maps) {
    return CachedInstallation(maps, "#!/bin/sh\n");
}

bool StoreReturningUser(const QString& root) {
    // The store names the same directory for every installation: QSettings keeps a read store
    // cached, and may miss a rewrite that leaves the file's size and time as they were.
    // A start looks in the current directory first, which an earlier start left in its tree.
    QDir::setCurrent(QDir::homePath());
    const QString quake2 = QDir::homePath() + QStringLiteral("/Quake2");
    // Any earlier link is removed first, since QFile::link does not replace an existing name.
    QFile::remove(quake2);
    if (!QFile::link(root, quake2))
        return false;
    // The old store file is deleted, so only the keys written below are present.
    QFile::remove(platform::SettingsFilePath(AppTitle));
    {
        platform::SettingsWriter store(AppTitle);
        const QString settings = QStringLiteral("Settings");
        store.Write(settings, QStringLiteral("Quake2 Dir"), QStringLiteral("C:\\Quake2"));
        store.Write(settings, QStringLiteral("FirstRun"), QStringLiteral("0"));
        // "-1" and "0" are the values written for these flags, matching the header's description
        // of pack maps listed and the welcome window seen.
        store.Write(settings, QStringLiteral("AlwaysSave"), QStringLiteral("-1"));
        store.Write(settings, QStringLiteral("AddIDMaps"), QStringLiteral("-1"));
        store.Write(settings, QStringLiteral("GameDir"), QStringLiteral("mymod"));
        store.Write(settings, QStringLiteral("MapName"), QStringLiteral("q2dm1"));
        if (!store.Commit())
            return false;
    }
    SilentPrompter prompter;
    ProgramState program{QString()};
    frmMain window(program, prompter);
    // A start that fails or leaves the window hidden is treated as a failed store.
    if (!window.Form_Load() || !window.isVisible())
        return false;
    // Closing the window is what makes it write back every key, as on a normal exit.
    window.close();
    // The store counts only if the whole start asked nothing.
    return prompter.questions() == 0;
}
