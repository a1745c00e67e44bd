#include "persist/filetypes.h"

#include "persist/associate.h"

namespace {

QString Quoted(const QString& program) {
    return QLatin1Char('"') + program + QLatin1Char('"');
}

QStringList AssocGameFiles(const QString& program, const FileTypeOptions& options,
                           const QString& title, const QString& extension, int icon,
                           const platform::AssociationTools& tools) {
    CAssociate type;
    type.Title = title;
    type.Class = title + QStringLiteral(" (") + extension + QLatin1Char(')');
    type.Extension = extension;
    type.DefaultIcon = program + QLatin1Char(',') + QString::number(icon);
    const QString map = Quoted(program) + QStringLiteral(" /map:\"%1\"");

    type.MenuItem = QStringLiteral("open");
    type.AppCommand = map + QStringLiteral(" /go:now /end /dontsave /nomap");
    if (options.deleteOriginal)
        type.AppCommand += QStringLiteral(" /delfile");
    if (options.noMod)
        type.AppCommand += QStringLiteral(" /mod:\"\"");
    QStringList failed = type.Associate(tools);

    type.MenuItem = QStringLiteral("Morvane");
    type.AppCommand = map;
    failed << type.Associate(tools);
    return failed;
}

} // namespace

QStringList AssocBSPFiles(const QString& program, const FileTypeOptions& options,
                          const platform::AssociationTools& tools) {
    return AssocGameFiles(program, options, QStringLiteral("Quake2 map"), QStringLiteral(".bsp"), 2,
                          tools);
}

QStringList AssocDM2Files(const QString& program, const FileTypeOptions& options,
                          const platform::AssociationTools& tools) {
    return AssocGameFiles(program, options, QStringLiteral("Quake2 demo"), QStringLiteral(".dm2"),
                          3, tools);
}

QStringList AssocCINFiles(const QString& program, const FileTypeOptions& options,
                          const platform::AssociationTools& tools) {
    return AssocGameFiles(program, options, QStringLiteral("Quake2 cin file"),
                          QStringLiteral(".cin"), 4, tools);
}

QStringList AssocMvnFiles(const QString& program, const platform::AssociationTools& tools) {
    CAssociate type;
    type.Title = QStringLiteral("Morvane SE Profile");
    type.Class = QStringLiteral("Morvane SE Profile (.mvnse)");
    type.Extension = QStringLiteral(".mvnse");
    type.DefaultIcon = program + QStringLiteral(",1");
    const QString use = Quoted(program) + QStringLiteral(" /use:\"%1\"");
    const QString start = use + QStringLiteral(" /go:now /end /nomap /dontsave");
    const std::pair<const char*, QString> verbs[] = {
        {"open", use}, {"Start", start}, {"Start on map...", start + QStringLiteral(" /map:?")}};
    QStringList failed;
    for (const auto& [verb, command] : verbs) {
        type.MenuItem = QLatin1String(verb);
        type.AppCommand = command;
        failed << type.Associate(tools);
    }
    return failed;
}
