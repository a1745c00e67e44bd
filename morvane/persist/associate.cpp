/*
 * Checks a CAssociate's properties and hands them, as one platform verb, to the platform's
 * file-type functions, which answer the list of failures.
 */
#include "persist/associate.h"

QStringList CAssociate::Associate() const {
    // Only these four are checked; Extension and DefaultIcon may be empty and still reach the
    // platform call.
    if (Title.isEmpty())
        throw AssociateError(922,
                             QStringLiteral("Associate Class - Application title not specified"));
    if (Class.isEmpty())
        throw AssociateError(
            926, QStringLiteral("Associate Class - Application Class name not specified"));
    if (AppCommand.isEmpty())
        throw AssociateError(
            930, QStringLiteral("Associate Class - Command line of the program not specified"));
    if (MenuItem.isEmpty())
        throw AssociateError(
            932, QStringLiteral("Associate Class - Menu Item of program not specified"));
    return platform::RegisterFileTypeVerb(Verb());
}

QStringList CAssociate::Unassociate() const {
    return platform::UnregisterFileTypeVerb(Verb());
}

QStringList CAssociate::CheckAssociation() const {
    return platform::CheckFileTypeVerb(Verb());
}

platform::FileTypeVerb CAssociate::Verb() const {
    // Positional initialisation: the order must match FileTypeVerb's members.
    return {Title, Class, Extension, AppCommand, DefaultIcon, MenuItem};
}
