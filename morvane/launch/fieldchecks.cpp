/*
 * Corrects the text of the launch window's number and name fields when the user leaves them.
 * ReadNumber decides what counts as a number and RoundToEven turns it into a scroll-bar position.
 * Each limit check falls back to a fixed text for non-numbers, and some show an information box
 * for out-of-range values. The history helpers keep recent host and command entries at most five
 * long.
 */
#include "launch/fieldchecks.h"

#include "launch/helpers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Line break used inside box texts.
const QString CrLf = QStringLiteral("\r\n");

// Shared by the frag and time limits. A text that is no number, and a negative one (after its
// box), become "0" at position 0. Above 32767 the text becomes "32767" but the scroll bar keeps
// its place. Otherwise the text stays as typed and the bar moves to its rounded value, so "12.5"
// keeps its text and moves the bar to 12.
FieldCheck CheckLimit(const QString& text, Prompter& prompter, const QString& negativeTitle,
                      const QString& negativeText) {
    std::optional<double> value = ReadNumber(text);
    if (!value)
        return {QStringLiteral("0"), 0};
    if (*value < 0) {
        prompter.Message(Prompter::Icon::Information, negativeTitle, negativeText);
        return {QStringLiteral("0"), 0};
    }
    if (*value > 32767)
        return {QStringLiteral("32767"), std::nullopt};
    return {text, RoundToEven(*value)};
}

// CheckMaxPlayers; without a prompter no box is shown.
FieldCheck MaxPlayersCheck(const QString& text, Prompter* prompter) {
    std::optional<double> value = ReadNumber(text);
    if (!value)
        return {QStringLiteral("8"), 8};
    // The upper limit is tested before the lower one. Every value below 2 becomes "2", but only
    // exactly 1 gets the one-person wording; 0, 1.5 and negatives get the other.
    if (*value > 256) {
        if (prompter)
            prompter->Message(
                Prompter::Icon::Information, QStringLiteral("Max Players is 256"),
                QStringLiteral("Sorry, you can't have more that 256 players on Quake2"));
        return {QStringLiteral("256"), 256};
    }
    if (*value < 2) {
        const bool one = *value == 1;
        if (prompter)
            prompter->Message(Prompter::Icon::Information,
                              one ? QStringLiteral("Multiplayer With One Person?")
                                  : QStringLiteral("Multiplayer With No Players?"),
                              "Don't be a fool, you can't have a multiplayer game of " + CrLf +
                                  (one ? QStringLiteral("Quake2 by yourself")
                                       : QStringLiteral("Quake2 without any players")));
        return {QStringLiteral("2"), 2};
    }
    return {text, RoundToEven(*value)};
}

} // namespace

std::optional<double> ReadNumber(const QString& text) {
    // The pattern accepts forms like "5.", ".5", "+3" and "1e3" with blanks around them, and
    // rejects an empty text, "1,5" and hex.
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    double value = text.trimmed().toDouble(&ok);
    // A number too large for a double, such as "1e999", counts as no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int RoundToEven(double value) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    double rounded = std::nearbyint(value);
    // Clamping to the int range keeps the cast defined; 2.5 rounds to 2, 3.5 to 4.
    if (rounded > 2147483647.0)
        return 2147483647;
    if (rounded < -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(rounded);
}

FieldCheck CheckMaxPlayers(const QString& text, Prompter& prompter) {
    return MaxPlayersCheck(text, &prompter);
}

QString MaxPlayersValue(const QString& text) {
    // Passing no prompter gives the same corrections without any box, and trimming drops the
    // blanks that a valid number may carry.
    return MaxPlayersCheck(text, nullptr).text.trimmed();
}

FieldCheck CheckFragLimit(const QString& text, Prompter& prompter) {
    return CheckLimit(text, prompter, QStringLiteral("Fraglimint must be positive"),
                      "With a negative fraglimit, the first player" + CrLf +
                          " on a level will atomaticly win " + CrLf + "and you don't want that");
}

FieldCheck CheckTimeLimit(const QString& text, Prompter& prompter) {
    return CheckLimit(text, prompter, QStringLiteral("Only use positive time limits"),
                      "If the time limit is negative then " + CrLf +
                          "the levels will just cycle with no time for a" + CrLf +
                          "game in between");
}

FieldCheck CheckArmourMaxTeamSize(const QString& text) {
    // Never moves the scroll bar, and a numeric text goes through unbounded.
    return {ReadNumber(text) ? text : QStringLiteral("20"), std::nullopt};
}

FieldCheck CheckArmourMaxNumTeams(const QString& text) {
    std::optional<double> value = ReadNumber(text);
    // No upper bound here beyond the int clamp in RoundToEven.
    if (!value)
        return {QStringLiteral("20"), 20};
    return {text, RoundToEven(*value)};
}

FieldCheck CheckMaxRunes(const QString& text, Prompter& prompter) {
    std::optional<double> value = ReadNumber(text);
    if (!value)
        return {QStringLiteral("20"), 20};
    // The upper limit is tested first, so only one box can appear.
    if (*value > 100) {
        prompter.Message(Prompter::Icon::Information, QStringLiteral("Limit is 100"),
                         QStringLiteral("The limit for the max number of powerups is 100"));
        return {QStringLiteral("100"), 100};
    }
    if (*value < 0) {
        prompter.Message(Prompter::Icon::Information, QStringLiteral("Must Be A Positive Value"),
                         QStringLiteral("The max number of powerups must be a positive value"));
        return {QStringLiteral("0"), 0};
    }
    return {text, RoundToEven(*value)};
}

bool CheckPassword(const QString& password, Prompter& prompter) {
    // Apart from blanks, the allowed characters are whatever ValidFileName accepts.
    if (!password.contains(QLatin1Char(' ')) && ValidFileName(password))
        return true;
    prompter.Message(Prompter::Icon::Information, QStringLiteral("Not A Valid Password!"),
                     password + " is not a valid password!");
    return false;
}

QStringList CheckHost(const QString& name, const QStringList& history) {
    if (name.isEmpty())
        return history;
    QStringList rest = history;
    // Only the first five entries are searched, so a match further down is not removed but falls
    // past the cap. Entering "c" into [a, b, C, d, e] gives [c, a, b, d, e], keeping the new
    // spelling.
    for (int i = 0; i < rest.size() && i < 5; ++i) {
        if (rest[i].compare(name, Qt::CaseInsensitive) == 0) {
            rest.removeAt(i);
            break;
        }
    }
    QStringList result{name};
    for (const QString& item : rest) {
        if (result.size() == 5)
            break;
        // Empty entries are skipped and do not count toward the five.
        if (!item.isEmpty())
            result << item;
    }
    return result;
}

QStringList CheckPatchName(const QString& command, const QStringList& history) {
    // A command already present in any case keeps its place; it does not move to the front.
    if (command.isEmpty() || history.contains(command, Qt::CaseInsensitive))
        return history;
    QStringList result;
    for (const QString& item : QStringList{command} + history) {
        if (result.size() == 5)
            break;
        if (!item.isEmpty())
            result << item;
    }
    return result;
}

QString ClearHostToolTip(const QString& hostText, const QString& oldHostName) {
    if (!hostText.isEmpty())
        return QStringLiteral("Clear the host name");
    if (!oldHostName.isEmpty())
        return "Restore the host name to '" + oldHostName + "'";
    // With both texts empty the button gets no tool tip.
    return QString();
}
