#include "ui/profilecommands.h"

#include "launch/dmflags.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "persist/profilefile.h"
#include "platform/atomicwrite.h"
#include "platform/winpath.h"
#include "ui/frmmain.h"
#include "ui/storebinding.h"
#include "ui/windowbusy.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kFilter = QStringLiteral("Morvane Profiles (*.mvn)|*.mvn|All files (*.*)|*.*");
const QString kExtension = QStringLiteral(".mvn");

} // namespace

ProfileCommands::ProfileCommands(frmMain& window, StoreBinding& store, ProgramState& program,
                                 Prompter& prompter)
    : window_(window), store_(store), program_(program), prompter_(prompter) {}

void ProfileCommands::SaveToFile() {
    const QString path = prompter_.SaveFileName(QStringLiteral("Save Morvane Profile"), fileName_,
                                                kFilter, kExtension);
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        prompter_.Message(Prompter::Icon::Question,
                          QStringLiteral("File Already Exists, Overwrite?"),
                          "The file '" + path + "' already exists\r\nOverwrite it?",
                          Prompter::Buttons::YesNo) != Prompter::Answer::Yes) {
        fileName_ = path;
        return;
    }
    PutSettingsInFile(path);
    fileName_.clear();
}

void ProfileCommands::LoadFromFile() {
    const QString path = prompter_.OpenFileName(QStringLiteral("Load Morvane Profile"), fileName_,
                                                kFilter, kExtension);
    if (path.isEmpty())
        return;
    GetSettingsFromFile(path);
    fileName_.clear();
}

bool ProfileCommands::PutSettingsInFile(const QString& path) {
    bool written = false;
    {
        const WindowBusy busy(&window_);
        ProfileData data{window_.snapshot(), window_.options(), 0};
        data.dmflags = DMFlags(data.settings, prompter_);
        const std::optional<QByteArray> bytes = WriteProfile(data);
        written = bytes && platform::WriteFileAtomically(path, *bytes);
    }
    if (!written) {
        prompter_.Message(Prompter::Icon::None, QString(),
                          "Error saving to '" + path +
                              "'\r\nPlease check that the disk is not full or write protected");
    }
    return written;
}

void ProfileCommands::GetSettingsFromFile(const QString& path) {
    bool read = true;
    {
        const WindowBusy busy(&window_);
        const QString hostPath = platform::ResolvePath(path);
        if (QFileInfo::exists(hostPath)) {
            ProfileData data{window_.snapshot(), window_.options(), 0};
            QFile file(hostPath);
            read = file.open(QIODevice::ReadOnly) && ReadProfile(file.readAll(), data);
            window_.options() = data.options;
            window_.apply(data.settings);
        }
        if (read)
            window_.CleanUpAfterLoad();
    }
    if (read)
        return;
    const Prompter::Answer revert = prompter_.Message(
        Prompter::Icon::Critical, QStringLiteral("Error Loading, Revert To Registry Settings?"),
        QStringLiteral("Error loading some settings from file.\r\n"
                       "Do you want to revert to the settings stored in the registry?"),
        Prompter::Buttons::YesNo);
    if (revert == Prompter::Answer::Yes) {
        store_.LoadStuff();
        window_.CleanUpAfterLoad();
    }
}
