#include "launch/helpers.h"

#include "platform/fileops.h"
#include "platform/process.h"
#include "platform/winpath.h"

#include <QFile>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One element of a compiled pattern; every element but Star stands for one character.
struct PatternToken {
    enum Kind { Literal, AnyChar, Digit, CharList, Star } kind;
    QChar character;
    std::vector<std::pair<char16_t, char16_t>> ranges; // CharList: inclusive ranges
    bool negated = false;

    bool Matches(QChar c) const {
        switch (kind) {
        case Literal:
            return c == character;
        case AnyChar:
            return true;
        case Digit:
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        case CharList: {
            const bool listed = std::any_of(ranges.begin(), ranges.end(), [c](const auto& r) {
                return c.unicode() >= r.first && c.unicode() <= r.second;
            });
            return listed != negated;
        }
        case Star:
            break;
        }
        return false;
    }
};

// "[" without a closing "]" stands for itself; "[]" stands for nothing; a hyphen first or
// last in a list stands for itself.
std::vector<PatternToken> CompilePattern(const QString& pattern) {
    std::vector<PatternToken> tokens;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('*')) {
            if (tokens.empty() || tokens.back().kind != PatternToken::Star) {
                tokens.push_back({PatternToken::Star, c, {}, false});
            }
        } else if (c == QLatin1Char('?')) {
            tokens.push_back({PatternToken::AnyChar, c, {}, false});
        } else if (c == QLatin1Char('#')) {
            tokens.push_back({PatternToken::Digit, c, {}, false});
        } else if (c == QLatin1Char('[') && pattern.indexOf(QLatin1Char(']'), i + 1) > i) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            qsizetype j = i + 1;
            PatternToken list{PatternToken::CharList, c, {}, false};
            if (j < close && pattern[j] == QLatin1Char('!')) {
                list.negated = true;
                ++j;
            }
            const bool empty = j == close && !list.negated;
            for (; j < close; ++j) {
                const char16_t from = pattern[j].unicode();
                if (j + 2 < close && pattern[j + 1] == QLatin1Char('-')) {
                    list.ranges.emplace_back(from, pattern[j + 2].unicode());
                    j += 2;
                } else {
                    list.ranges.emplace_back(from, from);
                }
            }
            if (!empty) {
                tokens.push_back(std::move(list));
            }
            i = close;
        } else {
            tokens.push_back({PatternToken::Literal, c, {}, false});
        }
    }
    return tokens;
}

QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' ')) {
        ++start;
    }
    while (end > start && text[end - 1] == QLatin1Char(' ')) {
        --end;
    }
    return text.mid(start, end - start);
}

QString UpToFirstBlank(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

} // namespace

bool MatchesPattern(const QString& text, const QString& pattern) {
    const std::vector<PatternToken> tokens = CompilePattern(pattern);
    const qsizetype n = text.size();
    const qsizetype m = qsizetype(tokens.size());
    // Every token but '*' takes exactly one character, so backtracking to the last '*' alone
    // finds a match when there is one: O(text x pattern) at worst.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starToken = -1;
    qsizetype starText = 0;
    while (t < n) {
        if (p < m && tokens[p].kind == PatternToken::Star) {
            starToken = p++;
            starText = t;
        } else if (p < m && tokens[p].Matches(text[t])) {
            ++p;
            ++t;
        } else if (starToken >= 0) {
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < m && tokens[p].kind == PatternToken::Star) {
        ++p;
    }
    return p == m;
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    // A directory search lists "." and ".." in every directory, so a path ending in one of them
    // exists exactly when the directory it is looked up in does.
    const QString last = FileNamePart(path);
    if (last == QLatin1String(".") || last == QLatin1String("..")) {
        const QString directory = path.left(path.size() - last.size());
        return platform::IsDirectory(directory.isEmpty() ? QStringLiteral(".") : directory);
    }
    return platform::ListsAny(path, platform::ListFilter::Everything);
}

void EnsureFile(const QString& path) {
    // A name holding wildcards cannot be created on Windows; it is not created here either.
    if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')) || FileExists(path)) {
        return;
    }
    QFile file(platform::ResolvePath(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.close();
    }
}

bool ContainsText(const QString& text, const QString& find) {
    return MatchesPattern(text, QLatin1Char('*') + find + QLatin1Char('*'));
}

QString DropRight(const QString& text, int n) {
    return text.size() < n ? QString() : text.left(text.size() - n);
}

QString DropLeft(const QString& text, int n) {
    return text.size() < n ? QString() : text.right(text.size() - n);
}

QString FileNamePart(const QString& path) {
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QString SwitchValue(const QString& switchText, const QString& text, bool caseInsensitive,
                    const QString& defaultValue, QChar quote) {
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
#ifdef Q_OS_WIN
    const qsizetype found = text.indexOf(switchText, 0, cs);
#else
    qsizetype found = -1;
    for (qsizetype start : ArgumentStarts(text)) {
        if (QStringView(text).mid(start).startsWith(switchText, cs)) {
            found = start;
            break;
        }
    }
#endif
    if (found < 0) {
        return defaultValue;
    }
    const QString rest = TrimBlanks(text.mid(found + switchText.size()));
    if (rest.startsWith(quote)) {
        const qsizetype close = rest.indexOf(quote, 1);
        if (close > 0) {
            return TrimBlanks(rest.mid(1, close - 1));
        }
    }
    return TrimBlanks(UpToFirstBlank(rest));
}

QList<qsizetype> ArgumentStarts(const QString& commandLine) {
    QList<qsizetype> starts;
    bool quoted = false;
    bool inArgument = false;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine[i];
        if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            inArgument = false;
            continue;
        }
        if (!inArgument) {
            starts.append(i);
            inArgument = true;
        }
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        }
    }
    return starts;
}

int ShellOpen(const QString& file, const QString& directory) {
    constexpr int Opened = 33;
    constexpr int FileNotFound = 2;
    return platform::OpenWithShell(file, directory) ? Opened : FileNotFound;
}

bool ValidFileName(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:<>|;?\"*");
    return std::none_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); });
}

void SortList(QStringList& list, bool ascending) {
    if (list.size() < 2) {
        return;
    }
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(list.size());
    for (const QString& item : list) {
        keyed.emplace_back(item.toLower(), item);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    for (qsizetype i = 0; i < list.size(); ++i) {
        list[i] = std::move(keyed[size_t(i)].second);
    }
}

// Replacing the leftmost occurrence and searching again from the start is done in one pass:
// `done` holds the text left of the read position and never contains `find`. Reading one
// more character can only complete an occurrence at the end of `done`, and that occurrence
// is the leftmost of the whole text (an earlier one would lie wholly inside `done`). It is
// replaced by taking it off `done` and putting the replacement in front of the unread text,
// where it is read again together with what follows, exactly as a new search from the
// start would meet it. Each character is read once plus once per replacement that brings it,
// and each read costs at most one comparison of `find`'s length.
//
// A replacement shorter than `find` shortens the text, so the replacements come to an end.
// One at least as long can go on for ever ("aab" with "ab" replaced by "bbaa") or take an
// exponential time ("aaaa...b" with "ab" replaced by "bba"), so such replacements may bring
// in at most a budget of characters; past it the text is given back unchanged, as it is
// when the replacement holds `find` itself.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty() || replacement.contains(find, Qt::CaseInsensitive) ||
        !text.contains(find, Qt::CaseInsensitive)) {
        return text;
    }
    const bool shortens = replacement.size() < find.size();
    qsizetype budget = 64 * text.size() + 65536;
    // Folded as QString folds for its case-insensitive search: a letter outside the basic
    // plane as a whole (its folded form keeps the high surrogate).
    const auto fold = [](QChar c) { return c.toCaseFolded().unicode(); };
    const QString findFolded = find.toCaseFolded();
    const std::vector<char16_t> foldedFind(findFolded.utf16(),
                                           findFolded.utf16() + findFolded.size());
    const size_t m = foldedFind.size();

    QString done;
    std::vector<char16_t> foldedDone;
    done.reserve(text.size());
    foldedDone.reserve(size_t(text.size()));
    std::vector<QChar> pending; // read next from the back
    qsizetype next = 0;
    for (;;) {
        QChar c;
        if (!pending.empty()) {
            c = pending.back();
            pending.pop_back();
        } else if (next < text.size()) {
            c = text[next++];
        } else {
            break;
        }
        done.append(c);
        foldedDone.push_back(fold(c));
        if (c.isLowSurrogate() && done.size() >= 2 && done[done.size() - 2].isHighSurrogate()) {
            const char32_t folded =
                QChar::toCaseFolded(QChar::surrogateToUcs4(done[done.size() - 2], c));
            foldedDone.back() = QChar::lowSurrogate(folded);
        }
        if (foldedDone.size() >= m && foldedDone.back() == foldedFind.back() &&
            std::equal(foldedFind.begin(), foldedFind.end(), foldedDone.end() - qsizetype(m))) {
            if (!shortens && (budget -= replacement.size()) < 0) {
                return text;
            }
            done.chop(qsizetype(m));
            foldedDone.resize(foldedDone.size() - m);
            pending.insert(pending.end(), replacement.rbegin(), replacement.rend());
        }
    }
    return done;
}
