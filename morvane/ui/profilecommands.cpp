/*
 * Saves and loads Morvane profile files for the main window. Saving takes a snapshot of the window
 * and the options, works out the deathmatch flags, keeps the encoding of any file already at the
 * path, turns the data into bytes with WriteProfile and replaces the file atomically. Loading
 * reads only a regular file of bounded size, fills the data with ReadProfile, applies it to the
 * window and then tidies up with CleanUpAfterLoad. Both paths run under the busy pointer and show
 * their boxes after it ends. fileName_ is the shared name that both file dialogs propose.
 */
#include "ui/profilecommands.h"

#include "launch/dmflags.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "persist/profilefile.h"
#include "platform/atomicwrite.h"
#include "platform/regularfile.h"
#include "platform/winpath.h"
#include "ui/frmmain.h"
#include "ui/storebinding.h"
#include "ui/windowbusy.h"

#include <QFileInfo>

namespace {

// A classic filter: description and pattern alternate, separated by "|".
const QString kFilter = QStringLiteral("Morvane Profiles (*.mvn)|*.mvn|All files (*.*)|*.*");
const QString kExtension = QStringLiteral(".mvn");
// A real profile holds a few kilobytes.
constexpr qint64 kMaxProfileBytes = 1 << 20;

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
        // A declined overwrite keeps the chosen path, so the next save dialog proposes it again.
        fileName_ = path;
        return;
    }
    PutSettingsInFile(path);
    // Cleared whether or not the write worked; PutSettingsInFile has already shown any error.
    fileName_.clear();
}

void ProfileCommands::LoadFromFile() {
    const QString path = prompter_.OpenFileName(QStringLiteral("Load Morvane Profile"), fileName_,
                                                kFilter, kExtension);
    if (path.isEmpty())
        return;
    LoadProfile(path);
    fileName_.clear();
}

bool ProfileCommands::PutSettingsInFile(const QString& path) {
    bool written = false;
    UnstorableText refused;
    {
        const WindowBusy busy(&window_);
        // dmflags starts at 0 and is then worked out from the same snapshot, so it matches the
        // settings being written.
        ProfileData data{window_.snapshot(), window_.options(), 0};
        data.dmflags = DMFlags(data.settings, prompter_);
        // A profile from Windows is written back in its code page.
        const platform::RegularFileRead old = platform::ReadRegularFile(path, kMaxProfileBytes);
        if (old.outcome == platform::RegularFileRead::Outcome::Read)
            data.encoding = ProfileEncodingOf(old.bytes);
        // When WriteProfile refuses a field, it returns nothing and fills refused; no write is
        // tried, and the old file stays.
        const std::optional<QByteArray> bytes = WriteProfile(data, &refused);
        written = bytes && platform::WriteFileAtomically(path, *bytes);
    }
    // A refused field takes the place of the general write error, since no write was tried.
    if (!refused.field.isEmpty()) {
        prompter_.Message(Prompter::Icon::Critical, QStringLiteral("Profile Not Saved"),
                          "'" + refused.field + "' holds " + refused.what +
                              ", which a profile cannot store, so '" + path +
                              "' was not written.\r\nPlease remove it and save again.");
    } else if (!written) {
        prompter_.Message(Prompter::Icon::None, QString(),
                          "Error saving to '" + path +
                              "'\r\nPlease check that the disk is not full or write protected");
    }
    return written;
}

void ProfileCommands::GetSettingsFromFile(const QString& path) {
    // ResolvePath turns the Windows-style path into a host path before the shared load.
    LoadProfile(platform::ResolvePath(path));
}

void ProfileCommands::LoadProfile(const QString& hostPath) {
    using Outcome = platform::RegularFileRead::Outcome;
    // read starts true, so a missing file counts as a load with nothing read: no box shows, but
    // CleanUpAfterLoad still runs.
    bool read = true;
    QString refusal;
    {
        const WindowBusy busy(&window_);
        const platform::RegularFileRead file =
            platform::ReadRegularFile(hostPath, kMaxProfileBytes);
        switch (file.outcome) {
        case Outcome::Missing:
            break;
        case Outcome::Special:
            refusal = QStringLiteral("It is not a regular file.");
            break;
        case Outcome::TooLarge:
            refusal = QStringLiteral("It is larger than 1 MB, far more than a profile holds.");
            break;
        case Outcome::Failed:
            refusal = QStringLiteral("It could not be read.");
            break;
        case Outcome::Read: {
            // The data starts from the current window settings and options before ReadProfile
            // fills it.
            ProfileData data{window_.snapshot(), window_.options(), 0};
            read = ReadProfile(file.bytes, data);
            // These are applied even when ReadProfile reports an error, so a partial load is
            // already in the window when the revert question comes.
            window_.options() = data.options;
            window_.apply(data.settings);
            break;
        }
        }
        // CleanUpAfterLoad runs only when nothing was refused and the read reported no error.
        if (read && refusal.isEmpty())
            window_.CleanUpAfterLoad();
    }
    if (!refusal.isEmpty()) {
        program_.DebugLog("#profile not loaded, " + refusal + " " + hostPath);
        prompter_.Message(Prompter::Icon::Critical, QStringLiteral("Profile Not Loaded"),
                          "Unable to load '" + hostPath + "'\r\n" + refusal);
        return;
    }
    if (read)
        return;
    const Prompter::Answer revert = prompter_.Message(
        Prompter::Icon::Critical, QStringLiteral("Error Loading, Revert To Registry Settings?"),
        QStringLiteral("Error loading some settings from file.\r\n"
                       "Do you want to revert to the settings stored in the registry?"),
        Prompter::Buttons::YesNo);
    // Yes reloads the stored settings and then tidies up. No keeps the partly loaded settings,
    // without CleanUpAfterLoad.
    if (revert == Prompter::Answer::Yes) {
        store_.LoadStuff();
        window_.CleanUpAfterLoad();
    }
}
