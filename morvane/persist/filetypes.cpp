/*
 * Builds the CAssociate verbs of each file type from a fixed table and runs Associate, Unassociate
 * or CheckAssociation on each in turn, joining every verb's failures into one list.
 */
#include "persist/filetypes.h"

#include "persist/associate.h"

#include "platform/fileassociations.h"

#include <QList>

namespace {

// The verbs of one type in the order they are registered.
QList<CAssociate> FileTypeVerbs(FileType type, const QString& program,
                                const FileTypeOptions& options) {
    struct Kind {
        const char* title;
        const char* extension;
        int icon;
    };
    static const Kind kinds[] = {{"Quake2 map", ".bsp", 2},
                                 {"Quake2 demo", ".dm2", 3},
                                 {"Quake2 cin file", ".cin", 4},
                                 {"Morvane SE Profile", ".mvnse", 1}};
    // Indexed by the enum's value, so kinds must keep FileType's order: Maps, Demos, Cinematics,
    // Profiles.
    const Kind& kind = kinds[static_cast<int>(type)];
    CAssociate verb;
    verb.Title = QLatin1String(kind.title);
    verb.Extension = QLatin1String(kind.extension);
    // Class is the title with the extension in brackets, e.g. "Quake2 map (.bsp)".
    verb.Class = verb.Title + QStringLiteral(" (") + verb.Extension + QLatin1Char(')');
    // The icon text is the program path, a comma and the index, e.g. program,2 for maps.
    verb.DefaultIcon = program + QLatin1Char(',') + QString::number(kind.icon);

    QList<std::pair<QString, QString>> commands;
    if (type == FileType::Profiles) {
        // %1 is not filled here; it stays in the registered command.
        const QString use = platform::QuoteProgram(program) + QStringLiteral(" /use:\"%1\"");
        const QString start = use + QStringLiteral(" /go:now /end /nomap /dontsave");
        commands = {{QStringLiteral("open"), use},
                    {QStringLiteral("Start"), start},
                    {QStringLiteral("Start on map..."), start + QStringLiteral(" /map:?")}};
    } else {
        const QString map = platform::QuoteProgram(program) + QStringLiteral(" /map:\"%1\"");
        QString open = map + QStringLiteral(" /go:now /end /dontsave /nomap");
        if (options.deleteOriginal)
            open += QStringLiteral(" /delfile");
        if (options.noMod)
            open += QStringLiteral(" /mod:\"\"");
        commands = {{QStringLiteral("open"), open}, {QStringLiteral("Morvane"), map}};
    }
    QList<CAssociate> verbs;
    // One CAssociate is reused: only MenuItem and AppCommand change, and each append takes a copy.
    for (const auto& [menuItem, command] : commands) {
        verb.MenuItem = menuItem;
        verb.AppCommand = command;
        verbs << verb;
    }
    return verbs;
}

} // namespace

QStringList AssocFileType(FileType type, const QString& program, const FileTypeOptions& options) {
    QStringList failed;
    // Every verb here has Title, Class, AppCommand and MenuItem set, so Associate's checks pass.
    for (const CAssociate& verb : FileTypeVerbs(type, program, options))
        failed << verb.Associate();
    return failed;
}

QStringList UnassocFileType(FileType type) {
    QStringList failed;
    // Built with an empty program and default options, these verbs differ from the registered ones
    // only in their command and icon texts.
    for (const CAssociate& verb : FileTypeVerbs(type, QString(), {}))
        failed << verb.Unassociate();
    return failed;
}

QStringList CheckFileType(FileType type, const QString& program, const FileTypeOptions& options) {
    QStringList faults;
    for (const CAssociate& verb : FileTypeVerbs(type, program, options))
        faults << verb.CheckAssociation();
    return faults;
}
