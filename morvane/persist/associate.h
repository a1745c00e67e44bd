#pragma once

#include "platform/fileassociations.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

// The error Associate raises for a missing property.
class AssociateError : public std::runtime_error {
  public:
    AssociateError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number(number),
          source(QStringLiteral("Associate Class")), description(description) {}
    int number;
    QString source;
    QString description;
};

// Registers one file type with the shell, one verb per call of Associate.
class CAssociate {
  public:
    QString Title;
    QString Class;
    QString Extension;
    QString AppCommand;
    QString DefaultIcon;
    QString MenuItem;

    // Checks Title (922), Class (926), AppCommand (930) and MenuItem (932) in that order and
    // throws AssociateError for the first that is empty; then writes the type, its extension,
    // the verb's command and the icon. Answers what could not be written (empty on success).
    QStringList Associate() const;
    // Removes what Associate writes for this verb and its type; answers what could not be
    // removed.
    QStringList Unassociate() const;
    // Reads the verb's registration back once the desktop's databases are updated; answers
    // what is not in place.
    QStringList CheckAssociation() const;

  private:
    platform::FileTypeVerb Verb() const;
};
