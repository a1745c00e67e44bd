/*
 * Loads the address book file from the current directory and saves it back, keeping what was read
 * so a save can tell whether the book changed and whether the file was read whole. ReadBookFile
 * turns each read outcome into either a parsed book or a reason in notReadWhole. SaveAddressBook
 * does nothing without a load result, for an unchanged book, or with /dontsave or /go:now, and
 * never writes over a file that was not read whole; an empty book deletes the file instead of
 * writing it.
 */
#include "content/addressbookfile.h"

#include "launch/batchfile.h"
#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/atomicwrite.h"
#include "platform/fileops.h"
#include "platform/regularfile.h"
#include "platform/winpath.h"

#include <QFileInfo>

namespace {

const QString FileName = QStringLiteral("Q2LAddress.q2l");

// Reads the book from the file at the host path `path`; a FIFO, a device or a directory is
// never opened (reading it could block or never end).
AddressBookFile ReadBookFile(const QString& path) {
    using Outcome = platform::RegularFileRead::Outcome;
    AddressBookFile read;
    const platform::RegularFileRead file = platform::ReadRegularFile(path, MaxAddressBookFileSize);
    switch (file.outcome) {
    case Outcome::Read:
        read.book = ParseAddressBook(file.bytes, &read.notReadWhole);
        break;
    case Outcome::Missing: // gone since it was listed
        break;
    case Outcome::Special:
        read.notReadWhole = QStringLiteral("it is not a regular file");
        break;
    case Outcome::TooLarge:
        read.notReadWhole = QStringLiteral("it is larger than 1 MB");
        break;
    case Outcome::Failed:
        read.notReadWhole = QStringLiteral("it cannot be read");
        break;
    }
    return read;
}

void ReportSaveError(const QString& why, const ProgramState& state, Prompter& prompter) {
    state.DebugLog(QStringLiteral("\t# error saving address book"));
    prompter.Message(Prompter::Icon::Critical, QStringLiteral("Error Saving Data"),
                     QStringLiteral("Error saving address book data\r\n") + why);
}

} // namespace

AddressBookFile LoadAddressBook(const ProgramState& state) {
    // When no entry of that name is listed, nothing is read and a default, empty result is
    // returned.
    if (!platform::ListsAny(FileName, platform::ListFilter::Everything))
        return {};
    state.DebugLog(QStringLiteral("loading address book..."));
    AddressBookFile read = ReadBookFile(platform::ResolvePath(FileName));
    if (!read.notReadWhole.isEmpty())
        state.DebugLog(QStringLiteral("\t# ") + FileName + QStringLiteral(" not read whole (") +
                       read.notReadWhole + QStringLiteral("), it will be left as it is"));
    return read;
}

void SaveAddressBook(const AddressBook& book, const std::optional<AddressBookFile>& read,
                     const ProgramState& state, Prompter& prompter) {
    // An empty optional means no load result to compare against, so nothing is written.
    if (!read || book == read->book || state.SwitchPresent(QStringLiteral("/dontsave")) ||
        state.SwitchPresent(QStringLiteral("/go:now")))
        return;
    // Any reason at all blocks the save, so whatever the parse did not hold stays on disk.
    if (!read->notReadWhole.isEmpty()) {
        ReportSaveError(QLatin1Char('\'') + FileName + QStringLiteral("' was not read whole (") +
                            read->notReadWhole +
                            QStringLiteral("),\r\nso it was left as it is and the changes to the "
                                           "address book were not saved"),
                        state, prompter);
        return;
    }
    bool saved = true;
    // Removing the last entry of a one-entry book deletes the file rather than writing a zero
    // count.
    if (!book.isEmpty()) {
        state.DebugLog(QStringLiteral("saving address book..."));
        saved =
            platform::WriteFileAtomically(platform::ResolvePath(FileName), FormatAddressBook(book));
    } else if (QFileInfo::exists(platform::ResolvePath(FileName))) {
        saved = platform::DeleteFile(FileName);
    }
    // The drive named is the first character of the current directory in Windows form.
    if (!saved)
        ReportSaveError(QStringLiteral("Please check that drive '") +
                            WindowsDirectoryText(platform::CurrentDirectory()).left(1) +
                            QStringLiteral("' is not full"),
                        state, prompter);
}
