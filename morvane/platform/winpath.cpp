#include "platform/winpath.h"

#include "platform/directoryreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
// The system's macro for its own function would rename platform::SetCurrentDirectory.
#undef SetCurrentDirectory
#endif

namespace platform {

namespace {

bool IsDrivePrefix(const QString& path) {
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() &&
           path[0].unicode() < 128;
}

QString JoinPath(const QString& directory, const QString& name) {
    return directory.endsWith(QLatin1Char('/')) ? directory + name
                                                : directory + QLatin1Char('/') + name;
}

// A wildcard pattern folded once, matched against many names without allocating.
class WildcardPattern {
  public:
    explicit WildcardPattern(const QString& pattern) {
        matchesAll_ = pattern == QLatin1String("*.*");
        folded_.reserve(pattern.size());
        for (QChar c : pattern) {
            folded_.push_back(c.toCaseFolded().unicode());
        }
    }

    // Greedy matching that backtracks only to the last '*': O(name x pattern) at worst.
    // `Name` is QStringView or, for a name of plain ASCII read as bytes, QLatin1String.
    template <typename Name> bool Matches(Name name) const {
        if (matchesAll_) {
            return true;
        }
        const qsizetype n = name.size();
        const qsizetype m = qsizetype(folded_.size());
        qsizetype t = 0;
        qsizetype p = 0;
        qsizetype starPattern = -1;
        qsizetype starText = 0;
        while (t < n) {
            if (p < m && folded_[p] == u'*') {
                starPattern = p++;
                starText = t;
            } else if (p < m && (folded_[p] == u'?' || folded_[p] == Folded(name[t]))) {
                ++p;
                ++t;
            } else if (starPattern >= 0) {
                p = starPattern + 1;
                t = ++starText;
            } else {
                return false;
            }
        }
        while (p < m && folded_[p] == u'*') {
            ++p;
        }
        return p == m;
    }

  private:
    // ASCII, nearly every name of a game directory, folds without the table look-up.
    static char16_t Folded(QLatin1Char c) {
        const char16_t unit = c.unicode();
        return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + 32) : unit;
    }
    static char16_t Folded(QChar c) {
        const char16_t unit = c.unicode();
        if (unit < 0x80)
            return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + 32) : unit;
        return c.toCaseFolded().unicode();
    }

    std::vector<char16_t> folded_;
    bool matchesAll_ = false;
};

#ifdef Q_OS_WIN
// Windows matches names without regard to case itself; each component of an absolute path
// that exists is written as its directory spells it (FindFirstFile), so a path comes back as
// a listing shows it. A component with wildcards, and every one after a component that does
// not exist, keeps its spelling. The drive letter is written in upper case.
QString SpelledOnDisk(const QString& absolute) {
    QString root;
    if (IsDrivePrefix(absolute)) {
        root = absolute.left(1).toUpper() + QStringLiteral(":/");
    } else if (absolute.startsWith(QLatin1String("//"))) {
        const qsizetype share = absolute.indexOf(QLatin1Char('/'), 2);
        const qsizetype end = share < 0 ? -1 : absolute.indexOf(QLatin1Char('/'), share + 1);
        root = end < 0 ? absolute + QLatin1Char('/') : absolute.left(end + 1);
    } else {
        return absolute;
    }
    QStringList spelled;
    bool exists = true;
    const QStringList components =
        absolute.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& component : components) {
        exists = exists && !component.contains(QLatin1Char('*')) &&
                 !component.contains(QLatin1Char('?'));
        QString name = component;
        if (exists) {
            const QString native = QDir::toNativeSeparators(
                root + (spelled + QStringList{component}).join(QLatin1Char('/')));
            WIN32_FIND_DATAW found;
            const HANDLE search = FindFirstFileW(reinterpret_cast<LPCWSTR>(native.utf16()), &found);
            exists = search != INVALID_HANDLE_VALUE;
            if (exists) {
                name = QString::fromWCharArray(found.cFileName);
                FindClose(search);
            }
        }
        spelled.append(name);
    }
    return root + spelled.join(QLatin1Char('/'));
}
#endif

} // namespace

QString DriveCRoot() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:/");
#else
    return QDir::homePath();
#endif
}

QString PathResolver::MatchInDirectory(const QString& directory, const QString& name) {
    auto found = listings_.find(directory);
    if (found != listings_.end()) {
        return found->value(name.toCaseFolded());
    }
    if (!scanned_.contains(directory)) {
        // The first question about a directory is answered by a scan that stops at the
        // match; only a second one pays for keeping the whole listing.
        scanned_.insert(directory);
        DirectoryReader reader(directory);
        while (reader.Next()) {
            const QString entry = reader.Name();
            if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                return entry;
            }
        }
        return QString();
    }
    QHash<QString, QString> names;
    DirectoryReader reader(directory);
    while (reader.Next()) {
        const QString entry = reader.Name();
        const QString key = entry.toCaseFolded();
        if (!names.contains(key)) {
            names.insert(key, entry);
        }
    }
    return listings_.insert(directory, names)->value(name.toCaseFolded());
}

QString PathResolver::Resolve(const QString& path) {
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
#ifdef Q_OS_WIN
    return SpelledOnDisk(QDir::cleanPath(QDir::current().absoluteFilePath(text)));
#else
    QString base;
    if (IsDrivePrefix(text)) {
        if (text[0].toLower() != QLatin1Char('c')) {
            return path;
        }
        base = DriveCRoot();
        text.remove(0, 2);
    } else if (text.startsWith(QLatin1Char('/'))) {
        base = QStringLiteral("/");
    } else {
        base = QDir::currentPath();
    }

    // Each resolved component with whether the path up to it exists on disk.
    struct Step {
        QString name;
        bool exists;
    };
    std::vector<Step> steps;
    const auto currentPath = [&] {
        QString result = base;
        for (const Step& step : steps) {
            result = JoinPath(result, step.name);
        }
        return result;
    };

    for (const QString& component : text.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (component == QLatin1String(".")) {
            continue;
        }
        if (component == QLatin1String("..")) {
            if (!steps.empty()) {
                steps.pop_back();
            } else {
                base = QFileInfo(base).path();
            }
            continue;
        }
        const bool parentExists = steps.empty() || steps.back().exists;
        if (!parentExists) {
            steps.push_back({component, false});
            continue;
        }
        const QString directory = currentPath();
        if (QFileInfo::exists(JoinPath(directory, component))) {
            steps.push_back({component, true});
            continue;
        }
        const QString match = MatchInDirectory(directory, component);
        steps.push_back(match.isEmpty() ? Step{component, false} : Step{match, true});
    }
    return currentPath();
#endif
}

QString ResolvePath(const QString& path) {
    return PathResolver().Resolve(path);
}

namespace {

// A listing's pattern taken apart: the host directory and the pattern of the names in it.
struct ListingPattern {
    QString directory; // empty when the directory part resolves to no host directory
    QString names;
};

ListingPattern SplitPattern(const QString& pattern) {
    QString text = pattern;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString directoryPart;
    QString namePattern;
    const qsizetype cut = text.lastIndexOf(QLatin1Char('/'));
    if (cut >= 0) {
        directoryPart = text.left(cut + 1);
        namePattern = text.mid(cut + 1);
    } else if (IsDrivePrefix(text)) {
        directoryPart = text.left(2);
        namePattern = text.mid(2);
    } else {
        namePattern = text;
    }
    QString directory = directoryPart.isEmpty() ? QDir::currentPath() : ResolvePath(directoryPart);
    if (QDir::isRelativePath(directory)) {
        directory.clear();
    }
    return {directory, namePattern.isEmpty() ? QStringLiteral("*") : namePattern};
}

bool PassesFilter(QStringView name, ListFilter filter, const DirectoryReader& entry) {
    const bool hidden = name.startsWith(QLatin1Char('.'));
    switch (filter) {
    case ListFilter::Everything:
        return true;
    case ListFilter::OrdinaryFiles:
        return !hidden && entry.IsRegularFile();
    case ListFilter::Directories:
        return !hidden && entry.IsDirectory();
    }
    return false;
}

// Reads the directory of the pattern and hands each entry that matches and passes the filter
// to `found` (name, reader) until it answers false. Names of plain ASCII are matched as their
// bytes; only those that match are turned into text.
template <typename Found>
void ScanListing(const ListingPattern& listing, ListFilter filter, Found found) {
    const WildcardPattern matcher(listing.names);
    DirectoryReader reader(listing.directory);
    while (reader.Next()) {
        const QLatin1String ascii = reader.AsciiName();
        QString name;
        if (!ascii.isNull()) {
            if (!matcher.Matches(ascii)) {
                continue;
            }
            name = ascii;
        } else {
            name = reader.Name();
            if (!matcher.Matches(QStringView(name))) {
                continue;
            }
        }
        if (PassesFilter(name, filter, reader) && !found(std::move(name), reader)) {
            return;
        }
    }
}

// Whether the listing could read the directory: a directory that may be searched but not
// read yields an entry to a stat and none to a listing.
bool CanListDirectory(const QString& directory) {
#ifdef Q_OS_UNIX
    return ::faccessat(AT_FDCWD, QFile::encodeName(directory).constData(), R_OK, AT_EACCESS) == 0;
#else
    Q_UNUSED(directory);
    return true;
#endif
}

// Whether the exact spelling of a name without wildcards names an entry that passes the
// filter in a directory the listing could read: one stat (following a link, as the listing
// judges a link by its target), and when it passes, one access check of the directory.
bool ExactEntryPasses(const ListingPattern& listing, ListFilter filter) {
    const QString& name = listing.names;
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) ||
        name == QLatin1String(".") || name == QLatin1String("..")) {
        return false;
    }
    // A name that does not survive the trip to bytes (a lone surrogate) would stat another.
    if (QFile::decodeName(QFile::encodeName(name)) != name) {
        return false;
    }
    const QFileInfo entry(JoinPath(listing.directory, name));
    bool passes = false;
    switch (filter) {
    case ListFilter::Everything:
        passes = entry.exists();
        break;
    case ListFilter::OrdinaryFiles:
        passes = !name.startsWith(QLatin1Char('.')) && entry.isFile();
        break;
    case ListFilter::Directories:
        passes = !name.startsWith(QLatin1Char('.')) && entry.isDir();
        break;
    }
    return passes && CanListDirectory(listing.directory);
}

} // namespace

QStringList ListDirectory(const QString& pattern, ListFilter filter, QStringList* undecodable,
                          ListingProbe* probe) {
    const ListingPattern listing = SplitPattern(pattern);
    if (listing.directory.isEmpty()) {
        return {};
    }
    const std::optional<WildcardPattern> probed =
        probe != nullptr ? std::optional<WildcardPattern>(probe->names) : std::nullopt;
    QStringList names;
    ScanListing(listing, filter, [&](QString&& name, const DirectoryReader& reader) {
        if (probed && !probe->found && probed->Matches(QStringView(name))) {
            probe->found = true;
        }
        if (undecodable != nullptr && !reader.NameIsText()) {
            undecodable->append(reader.EscapedName());
        } else {
            names.append(std::move(name));
        }
        return true;
    });
    return names;
}

bool ListsAny(const QString& pattern, ListFilter filter) {
    const ListingPattern listing = SplitPattern(pattern);
    if (listing.directory.isEmpty()) {
        return false;
    }
    if (ExactEntryPasses(listing, filter)) {
        return true;
    }
    bool any = false;
    ScanListing(listing, filter, [&](QString&&, const DirectoryReader&) {
        any = true;
        return false;
    });
    return any;
}

bool WildcardMatch(const QString& name, const QString& pattern) {
    return WildcardPattern(pattern).Matches(QStringView(name));
}

QString CurrentDirectory() {
    return QDir::currentPath();
}

bool SetCurrentDirectory(const QString& path) {
    return QDir::setCurrent(ResolvePath(path));
}

} // namespace platform
