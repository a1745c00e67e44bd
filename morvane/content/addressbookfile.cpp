#include "content/addressbookfile.h"

#include "launch/batchfile.h"
#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/atomicwrite.h"
#include "platform/fileops.h"
#include "platform/winpath.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString FileName = QStringLiteral("Q2LAddress.q2l");

bool Exists() {
    return !platform::ListDirectory(FileName, platform::ListFilter::OrdinaryFiles).isEmpty();
}

} // namespace

AddressBook LoadAddressBook(const ProgramState& state) {
    if (!Exists())
        return {};
    state.DebugLog(QStringLiteral("loading address book..."));
    QFile file(platform::ResolvePath(FileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseAddressBook(file.readAll());
}

void SaveAddressBook(const AddressBook& book, bool loaded, const ProgramState& state,
                     Prompter& prompter) {
    if (!loaded || state.SwitchPresent(QStringLiteral("/dontsave")) ||
        state.SwitchPresent(QStringLiteral("/go:now")))
        return;
    bool saved = true;
    if (!book.isEmpty()) {
        state.DebugLog(QStringLiteral("saving address book..."));
        saved =
            platform::WriteFileAtomically(platform::ResolvePath(FileName), FormatAddressBook(book));
    } else if (QFileInfo::exists(platform::ResolvePath(FileName))) {
        saved = platform::DeleteFile(FileName);
    }
    if (saved)
        return;
    state.DebugLog(QStringLiteral("\t# error saving address book"));
    prompter.Message(Prompter::Icon::Critical, QStringLiteral("Error Saving Data"),
                     QStringLiteral("Error saving address book data\r\nPlease check that drive '") +
                         WindowsDirectoryText(platform::CurrentDirectory()).left(1) +
                         QStringLiteral("' is not full"));
}
