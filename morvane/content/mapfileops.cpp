/*
 * Renames and deletes the maps, demos and cinematics of a game directory. KindOfMapText tells from
 * a text which kind of file it names, and NamedFileDir finds the directory holding that file.
 * RenameFile and DeleteFile handle any single file, while RenameMap and DeleteMap handle a map's
 * .bsp, with MapFilesToDelete choosing the files that go with a map. Every question and refusal
 * goes through the Prompter, and each function returns an empty result, nothing or false when
 * nothing was done.
 */
#include "content/mapfileops.h"

#include "content/mapfiles.h"
#include "launch/helpers.h"
#include "launch/prompter.h"
#include "platform/fileops.h"
#include "platform/winpath.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Only blanks are trimmed, and tabs stay. For example, "  dm1 " gives "dm1", and an all-blank text
// gives an empty one.
QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// Whether the file exists, its name taken literally (letter case aside).
bool Exists(const QString& path) {
    return QFileInfo::exists(platform::ResolvePath(path));
}

const QString Bsp = QStringLiteral(".bsp");

} // namespace

// The kind is decided by the extension, ignoring case. "Demo1.DM2" is a demo under demos\, a
// ".cin" name is a cinematic under video\, and any other text, with ".bsp" or no extension, is a
// map under maps\.
MapTextKind KindOfMapText(const QString& mapText) {
    const QString lower = mapText.toLower();
    if (MatchesPattern(lower, QStringLiteral("*.dm2")))
        return {false, QStringLiteral("demos\\"), QStringLiteral(".dm2"), QStringLiteral("demo")};
    if (MatchesPattern(lower, QStringLiteral("*.cin")))
        return {false, QStringLiteral("video\\"), QStringLiteral(".cin"), QStringLiteral("cin")};
    return {true, QStringLiteral("maps\\"), Bsp, QString()};
}

QString NamedFileDir(const QString& patchName, const QString& fileName, const QString& subDir) {
    // An empty or invalid name is not looked up and gives an empty directory, the same answer as
    // for a missing file.
    if (fileName.isEmpty() || !ValidMapName(fileName))
        return QString();
    QString sub = subDir;
    const QString dir = GetFileDir(patchName, fileName, sub);
    if (dir.isEmpty())
        return dir;
    // Twins in other letter case (dup.bsp, Dup.bsp) are two files where names are matched
    // exactly: a text spelt like neither cannot say which one it means.
    const QStringList found =
        platform::ListDirectory(dir + fileName, platform::ListFilter::OrdinaryFiles);
    // With both dup.bsp and Dup.bsp present, "dup.bsp" still finds its directory, but "DUP.bsp"
    // gives an empty one.
    return found.size() > 1 && !found.contains(fileName) ? QString() : dir;
}

QString RenameFile(const QString& oriName, const QString& filePath, Prompter& prompter,
                   const QString& fileType, const QString& fileExten, int maxLen) {
    if (filePath.isEmpty()) {
        prompter.Message(Prompter::Icon::Information, QString(),
                         QStringLiteral("Unable to find ") + fileType);
        return QString();
    }
    QString s = TrimBlanks(prompter.Input(QStringLiteral("Enter a new name for this ") + fileType,
                                          QStringLiteral("Enter new name"), oriName));
    if (s.isEmpty())
        return QString();
    // The extension is added when it is missing, letter case aside. For example, "intro" with
    // ".dm2" becomes "intro.dm2", while "intro.DM2" stays as typed.
    if (!MatchesPattern(s.toLower(), QLatin1Char('*') + fileExten.toLower()))
        s += fileExten;
    // A name changed only in letter case counts as no change, so nothing is renamed.
    if (s.toLower() == oriName.toLower())
        return QString();
    if (!ValidMapName(s) || s.size() <= maxLen) {
        prompter.Message(Prompter::Icon::Warning, QStringLiteral("Invalid Name!"),
                         QStringLiteral("You need to enter a valid name for the ") + fileType);
        return QString();
    }
    if (Exists(filePath + s)) {
        prompter.Message(Prompter::Icon::Warning, QStringLiteral("Can't rename ") + fileType,
                         QStringLiteral("A ") + fileType + QStringLiteral(" named '") + s +
                             QStringLiteral("' already exsists in '") + filePath +
                             QLatin1Char('\''));
        return QString();
    }
    // The new name is returned only after the rename succeeded; every earlier exit returns an
    // empty string.
    if (!platform::RenameFile(filePath + oriName, filePath + s)) {
        const QString text = QStringLiteral("Error renaming ") + fileType;
        prompter.Message(Prompter::Icon::Critical, text, text);
        return QString();
    }
    return s;
}

bool DeleteFile(const QString& fName, const QString& filePath, const QString& fileType,
                Prompter& prompter) {
    if (filePath.isEmpty()) {
        prompter.Message(Prompter::Icon::Information,
                         QStringLiteral("Cant Find ") + fileType + QLatin1Char(' ') + fName,
                         QStringLiteral("Unable to find ") + fileType + QLatin1Char(' ') + fName);
        return false;
    }
    if (prompter.Message(Prompter::Icon::Question, QStringLiteral("Delete ") + fileType + '?',
                         QStringLiteral("Are you sure you want to delete\r\nthe ") + fileType +
                             QStringLiteral("  ") + fName + QLatin1Char('?'),
                         Prompter::Buttons::YesNo, Prompter::Answer::Yes) != Prompter::Answer::Yes)
        return false;
    if (!platform::DeleteFile(filePath + fName)) {
        prompter.Message(Prompter::Icon::Critical, QStringLiteral("Unable To Delete ") + fileType,
                         QStringLiteral("Unable to delete") + fileType);
        return false;
    }
    return true;
}

std::optional<QString> RenameMap(const QString& mapText, const QString& patchName,
                                 Prompter& prompter) {
    // mapText is the map's name without the extension, and its .bsp is looked for under maps\.
    const QString dir = NamedFileDir(patchName, mapText + Bsp, QStringLiteral("maps\\"));
    if (dir.isEmpty()) {
        prompter.Message(Prompter::Icon::Information, QStringLiteral("Unable To Rename Map!"),
                         QStringLiteral("Map '") + mapText +
                             QStringLiteral("' not found\r\nUnable to rename"));
        return std::nullopt;
    }
    const QString old = mapText;
    QString s;
    for (;;) {
        s = TrimBlanks(prompter.Input(QStringLiteral("Enter new name for '") + old + '\'',
                                      QStringLiteral("Rename Map"), old));
        // The comparison here is exact. An empty answer, or one equal to the old name, ends
        // without renaming, but unlike in RenameFile a change only in letter case goes ahead.
        if (s == old || s.isEmpty())
            return std::nullopt;
        const bool valid = ValidMapName(s);
        // The checks run in order: first a map of the new name, then any file named exactly like
        // it, then the name's characters. Every refusal asks again.
        if (valid && Exists(dir + s + Bsp)) {
            prompter.Message(Prompter::Icon::Information,
                             QStringLiteral("Map ") + s + QStringLiteral(" already exists"),
                             QStringLiteral("A map named ") + s +
                                 QStringLiteral(" aleady exists in\r\n'") + dir +
                                 QStringLiteral(".Please use another name"));
        } else if (valid && Exists(dir + s)) {
            prompter.Message(Prompter::Icon::Information, QStringLiteral("Already Exsits"),
                             QStringLiteral("A map named '") + s +
                                 QStringLiteral("' already exsists in '") + dir + '\'');
        } else if (valid && !s.contains(QLatin1Char(' '))) {
            break;
        } else {
            prompter.Message(Prompter::Icon::Critical, QStringLiteral("Rename Map"),
                             QStringLiteral("A map name can not contain any of the following "
                                            "characters:\r\n      \\ / : ; * \" ? < > | or a "
                                            "space"));
        }
    }
    // Only the .bsp is renamed; other files that share the map's name keep theirs.
    if (!platform::RenameFile(dir + old + Bsp, dir + s + Bsp)) {
        prompter.Message(Prompter::Icon::Critical, QStringLiteral("Unable To Rename Map!"),
                         QStringLiteral("Unable To Rename Map ") + old +
                             QStringLiteral("\r\nPlease ensure that the file is not in use "));
        return std::nullopt;
    }
    return s;
}

QStringList MapFilesToDelete(const QStringList& names, const QString& mapName,
                             const QString& bspName, bool allFiles) {
    if (!allFiles)
        return {bspName};
    // bspName is the .bsp's name as spelled on disk, so "DM1.bsp" makes "DM1" the map's own
    // spelling.
    const QString ownSpelling = bspName.left(bspName.size() - Bsp.size());
    const qsizetype baseLength = mapName.size();
    // A listed name belongs to the map when its first characters equal mapName, ignoring case, and
    // are followed by a dot. For map "dm1", "DM1.txt" qualifies with base "DM1" and "dm1.map.bak"
    // with base "dm1", but "dm10.bsp" does not qualify.
    const auto spelling = [baseLength, &mapName](const QString& name) -> std::optional<QString> {
        if (name.size() <= baseLength || name[baseLength] != QLatin1Char('.') ||
            name.left(baseLength).compare(mapName, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return name.left(baseLength);
    };
    // A twin is another spelling of the base that has a .bsp of its own, and all of its files are
    // kept. For example, names dm1.bsp, dm1.txt, Dm1.bsp, Dm1.txt and dm10.bsp with bspName
    // "dm1.bsp" give the twin "Dm1" and the result dm1.bsp, dm1.txt.
    QSet<QString> twins;
    for (const QString& name : names) {
        const std::optional<QString> base = spelling(name);
        if (base && *base != ownSpelling && name.size() == baseLength + Bsp.size() &&
            name.endsWith(Bsp, Qt::CaseInsensitive))
            twins.insert(*base);
    }
    QStringList files;
    for (const QString& name : names) {
        const std::optional<QString> base = spelling(name);
        if (base && !twins.contains(*base))
            files.append(name);
    }
    return files;
}

bool DeleteMap(const QString& mapText, const QString& patchName, bool allFiles,
               Prompter& prompter) {
    const QString dir = NamedFileDir(patchName, mapText + Bsp, QStringLiteral("maps\\"));
    if (dir.isEmpty()) {
        prompter.Message(Prompter::Icon::Warning, QStringLiteral("Delete Map Error!"),
                         QStringLiteral("Can't find '") + mapText +
                             QStringLiteral(".bsp' \r\nThe map must be a seperate .bsp file\r\n"
                                            "to be deleted."));
        return false;
    }
    if (prompter.Message(Prompter::Icon::Question, QStringLiteral("Confirm Map Deletion"),
                         QStringLiteral("Are you sure you want to delete the map \r\n'") + mapText +
                             QStringLiteral("'?"),
                         Prompter::Buttons::YesNo, Prompter::Answer::No) != Prompter::Answer::Yes)
        return false;
    // The .bsp's spelling on disk tells MapFilesToDelete which spelling belongs to this map.
    const QString bspName = QFileInfo(platform::ResolvePath(dir + mapText + Bsp)).fileName();
    const QStringList names =
        platform::ListDirectory(dir + QLatin1Char('*'), platform::ListFilter::OrdinaryFiles);
    bool deleted = true;
    for (const QString& name : MapFilesToDelete(names, mapText, bspName, allFiles))
        deleted = platform::DeleteFile(dir + name) && deleted;
    if (!deleted)
        prompter.Message(Prompter::Icon::Warning, QString(),
                         QStringLiteral("Error deleting map '") + mapText + '\'');
    // Returns true once the user confirmed, even when some files could not be deleted; that
    // failure only shows a warning.
    return true;
}

// Finds the name exactly, or else the first name equal to it ignoring case. A name not in the list
// changes nothing and gives no result.
std::optional<QString> RemoveDeletedMap(QStringList& maps, const QString& removed) {
    qsizetype i = maps.indexOf(removed);
    if (i < 0) {
        i = 0;
        while (i < maps.size() && maps[i].compare(removed, Qt::CaseInsensitive) != 0)
            ++i;
        if (i == maps.size())
            return std::nullopt;
    }
    maps.removeAt(i);
    const qsizetype n = maps.size();
    // After removal, the name now at the removed position is returned only when another name
    // follows it. Otherwise the first name is returned, or an empty string when the removed one
    // was first. With a, b, c, d, removing b gives c and removing c gives a; removing a from a, b
    // gives an empty string.
    if (i < n - 1)
        return maps[i];
    if (i > 0)
        return maps.first();
    return QString();
}
