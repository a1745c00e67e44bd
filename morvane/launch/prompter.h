#pragma once

#include <QString>

#include <optional>

// Every question the launcher asks goes through this interface: message boxes, input
// boxes, file and folder dialogs. The window build answers with Qt dialogs; tests answer
// from a script and check the exact titles and texts.
class Prompter {
  public:
    enum class Icon { None, Information, Critical, Warning, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompter() = default;

    // A message box. An empty title shows the application title. The default button is
    // the first one unless `defaultAnswer` names another.
    virtual Answer Message(Icon icon, const QString& title, const QString& text,
                           Buttons buttons = Buttons::Ok,
                           std::optional<Answer> defaultAnswer = std::nullopt) = 0;

    // An input box; Cancel answers the empty text.
    virtual QString Input(const QString& prompt, const QString& title, const QString& proposal) = 0;

    // The folder-choosing dialog; the chosen folder's path, or empty on Cancel.
    virtual QString BrowseForFolder(const QString& title) = 0;

    // File open and save dialogs; the chosen path, or empty on Cancel. `directory` is the
    // folder to start in, or a file path whose name is proposed. `filter` is in the classic
    // form "description|pattern|description|pattern" ("All files (*.*)|*.*"; "*.*" shows
    // every file, also one without a dot). `defaultExtension` (".mvn") is added to a chosen
    // name that has none. The save dialog asks no overwrite question of its own: the caller
    // asks its own.
    virtual QString OpenFileName(const QString& title, const QString& directory,
                                 const QString& filter,
                                 const QString& defaultExtension = QString()) = 0;
    virtual QString SaveFileName(const QString& title, const QString& directory,
                                 const QString& filter,
                                 const QString& defaultExtension = QString()) = 0;
};
