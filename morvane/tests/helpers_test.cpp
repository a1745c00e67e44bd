/*
 * Table tests for the launch helpers: wildcard matching with ?, #, * and bracket classes,
 * substring search, trimming, path and switch parsing, file-name checks, sorting, repeated
 * replacement and wildcard file lookup. ReplaceText is also compared with a stepwise procedure
 * over thousands of random inputs. The file tests run with a temporary directory made current for
 * the fixture's lifetime.
 */
#include "launch/helpers.h"
#include "support/temptree.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Matching is case-sensitive, # takes exactly one digit, [!...] negates a class and a hyphen at
// either end of a class is literal. "a[]b" matches "ab", and an unclosed [ or a lone ] is taken
// literally.
TEST(MatchesPatternTest, Table) {
    const struct {
        const char* text;
        const char* pattern;
        bool expected;
    } cases[] = {
        {"", "", true},
        {"", "*", true},
        {"a", "", false},
        {"base1", "base1", true},
        {"Base1", "base1", false},
        {"base1", "base?", true},
        {"base", "base?", false},
        {"base12", "base#", false},
        {"base7", "base#", true},
        {"basex", "base#", false},
        {"q2dm1.bsp", "*.bsp", true},
        {"q2dm1.bsp.txt", "*.bsp", false},
        {"abcabd", "*ab?", true},
        {"/debug /map:x", "*/map:*", true},
        {"b", "[abc]", true},
        {"d", "[abc]", false},
        {"m", "[a-z]", true},
        {"M", "[a-z]", false},
        {"m", "[!a-z]", false},
        {"5", "[!a-z]", true},
        {"-", "[a-]", true},
        {"-", "[-a]", true},
        {"*", "[*]", true},
        {"x", "[*]", false},
        {"[", "[[]", true},
        {"ab", "a[]b", true},
        {"[x", "[x", true},
        {"a]", "a]", true},
        {"x5y", "[w-z]#[!a]", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
         "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesPattern(c.text, c.pattern), c.expected) << c.text << " ~ " << c.pattern;
    }
}

TEST(ContainsTextTest, CaseSensitiveWithPatternCharacters) {
    EXPECT_TRUE(ContainsText("+set logfile 1", "logfile"));
    EXPECT_FALSE(ContainsText("+set LOGFILE 1", "logfile"));
    // The searched text is treated as a pattern, so "clients #" is found in "clients 8".
    EXPECT_TRUE(ContainsText("+set maxclients 8", "clients #"));
    EXPECT_TRUE(ContainsText("anything", ""));
}

TEST(DropTest, Table) {
    // Counts beyond the length give an empty string rather than an error.
    EXPECT_EQ(DropRight("abc", 3), "");
    EXPECT_EQ(DropRight("abc", 4), "");
    EXPECT_EQ(DropRight("abc", 1), "ab");
    EXPECT_EQ(DropRight("abc", 0), "abc");
    EXPECT_EQ(DropLeft("abc", 1), "bc");
    EXPECT_EQ(DropLeft("abc", 4), "");
    EXPECT_EQ(DropLeft("abc", 0), "abc");
}

TEST(FileNamePartTest, Table) {
    // Both backslash and slash separate parts, and a trailing separator gives an empty name.
    EXPECT_EQ(FileNamePart("baseq2\\maps\\base1.bsp"), "base1.bsp");
    EXPECT_EQ(FileNamePart("base1.bsp"), "base1.bsp");
    EXPECT_EQ(FileNamePart("baseq2\\maps\\"), "");
    EXPECT_EQ(FileNamePart("/home/me/q2 maps/x.bsp"), "x.bsp");
    EXPECT_EQ(FileNamePart(""), "");
}

// With the flag true the switch name matches in any case. A quoted value may hold spaces and has
// its inner blanks trimmed. An unclosed quote yields only its first word with the quote kept. A
// switch with nothing after it gives an empty value, and a missing switch gives the default.
TEST(SwitchValueTest, Table) {
    const struct {
        const char* switchText;
        const char* text;
        const char* expected;
    } cases[] = {
        {"/map:", "/map:base1 /go:now", "base1"},
        {"/MAP:", "/map:base1 /go:now", "base1"},
        {"/map:", "/map: \"my maps\\x y.bsp\" /go:now", "my maps\\x y.bsp"},
        {"/map:", "/map:\" padded \" /go", "padded"},
        {"/map:", "/map:\"open value /go:now", "\"open"},
        {"/map:", "/map:\"open", "\"open"},
        {"/map:", "/go:now /map:", ""},
        {"/map:", "/go:now", "default"},
        {"/map:", "", "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SwitchValue(c.switchText, c.text, true, "default"), c.expected) << c.text;
    }
    // With the flag false the case must match, so "/MAP:" is not found.
    EXPECT_EQ(SwitchValue("/MAP:", "/map:base1", false, "default"), "default");
    // The last argument replaces the double quote as the quote character.
    EXPECT_EQ(SwitchValue("/map:", "/map:'a b' c", true, "", QLatin1Char('\'')), "a b");
}

TEST(ValidFileNameTest, Table) {
    // An empty name is accepted, and each listed character is rejected on its own.
    EXPECT_TRUE(ValidFileName(""));
    EXPECT_TRUE(ValidFileName("my server.cfg"));
    for (const char* bad :
         {"a;b", "a\\b", "a/b", "a:b", "a<b", "a>b", "a|b", "a?b", "a\"b", "a*b"}) {
        EXPECT_FALSE(ValidFileName(bad)) << bad;
    }
}

TEST(SortListTest, CaseInsensitiveBothWays) {
    QStringList one{"Solo"};
    SortList(one, true);
    EXPECT_EQ(one, QStringList{"Solo"});

    // Ties keep their input order: "base1" stays before "BASE1" in both directions.
    QStringList maps{"q2dm1", "Base2", "base1", "BASE1", "_test", "Zeta"};
    SortList(maps, true);
    EXPECT_EQ(maps, (QStringList{"_test", "base1", "BASE1", "Base2", "q2dm1", "Zeta"}));
    SortList(maps, false);
    EXPECT_EQ(maps, (QStringList{"Zeta", "q2dm1", "Base2", "base1", "BASE1", "_test"}));
}

// The procedure as stated: search from the start, replace the first occurrence, repeat.
// Gives nothing when it does not finish within `limit` replacements.
std::optional<QString> ReplaceTextReference(const QString& text, const QString& find,
                                            const QString& replacement, int limit) {
    // A replacement that contains the search text would match again without end, so the procedure
    // returns the text unchanged. An empty search also leaves the text as it is.
    if (find.isEmpty() || replacement.contains(find, Qt::CaseInsensitive)) {
        return text;
    }
    QString copy = text;
    for (int replaced = 0;; ++replaced) {
        const qsizetype at = copy.indexOf(find, 0, Qt::CaseInsensitive);
        if (at < 0) {
            return copy;
        }
        // Checked only after a match is found, so a text that needs exactly limit replacements
        // still succeeds.
        if (replaced == limit) {
            return std::nullopt;
        }
        copy.replace(at, find.size(), replacement);
    }
}

// "aab" with "ab" to "b" shows the search restarting from the start: "aab" becomes "ab", then "b".
// The last case matches letters outside the basic plane across case.
TEST(ReplaceTextTest, Table) {
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"   ", "  ", " ", " "},
        {"Quake2.exe  +set  deathmatch 1     +map x", "  ", " ",
         "Quake2.exe +set deathmatch 1 +map x"},
        {"Base1 BASE2 base3", "base", "q", "q1 q2 q3"},
        {"abc", "", "x", "abc"},
        {"abc", "B", "b", "abc"},
        {"abc", "b", "xbx", "abc"},
        {"aab", "ab", "b", "b"},
        {"a#b", "#", "-", "a-b"},
        {"x[a]y", "[a]", "", "xy"},
        {"nothing here", "zz", "y", "nothing here"},
        {"a\U00010400b\U00010400", "\U00010428", "x", "axbx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement), c.expected) << c.text;
    }
}

TEST(ReplaceTextTest, CollapsesAMegabyteOfBlanks) {
    // Each pass of "  " to " " shortens the run until one blank is left. In 2^18 copies of "ab ",
    // every "b " is found case-insensitively as "B " and removed, leaving 2^18 single a's.
    EXPECT_EQ(ReplaceText(QString(1 << 20, ' '), "  ", " "), " ");
    const QString text = QString("ab ").repeated(1 << 18);
    EXPECT_EQ(ReplaceText(text, "B ", "").size(), 1 << 18);
}

// Replacements that would never end, or only after an exponential time, leave the text as it
// was; growing replacements that do end keep their result.
TEST(ReplaceTextTest, EndsForEveryInput) {
    // Each "ab" to "bba" doubles the b's that pass an a. Thirty a's would need about 2^30 b's, so
    // that text stays unchanged. "aaab" needs only 2^3 = 8 b's and ends as "bbbbbbbbaaa".
    const QString manyA = QString(30, 'a') + "b";
    const struct {
        QString text;
        const char* find;
        const char* replacement;
        QString expected;
    } cases[] = {
        {"aab", "ab", "bbaa", "aab"}, {"xAab", "aB", "bBAa", "xAab"},
        {manyA, "ab", "bba", manyA},  {"aaab", "ab", "bba", "bbbbbbbbaaa"},
        {"abc", "b", "xx", "axxc"},   {"aab", "ab", "ba", "baa"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement), c.expected)
            << c.text.toStdString() << " / " << c.find << " / " << c.replacement;
    }
}

TEST(ReplaceTextTest, AgreesWithTheStepwiseProcedure) {
    // A fixed seed makes every run draw the same cases.
    QRandomGenerator random(20240611);
    // Both cases of a and a blank make case-insensitive hits and overlapping matches frequent.
    const QString alphabet = QStringLiteral("aAb ");
    const auto randomText = [&](int maxLength) {
        QString s;
        const int length = random.bounded(maxLength + 1);
        for (int i = 0; i < length; ++i) {
            s += alphabet[random.bounded(int(alphabet.size()))];
        }
        return s;
    };
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(24);
        QString find = randomText(3);
        // An empty search would return the text unchanged and test nothing, so "a" is used
        // instead.
        if (find.isEmpty()) {
            find = "a";
        }
        const QString replacement = randomText(4);
        const std::optional<QString> expected = ReplaceTextReference(text, find, replacement, 2000);
        // Cases the procedure cannot finish within 2000 replacements are skipped. At least 15000
        // of the 20000 must still be compared.
        if (!expected) {
            continue;
        }
        ++compared;
        ASSERT_EQ(ReplaceText(text, find, replacement), *expected)
            << "text [" << text.toStdString() << "] find [" << find.toStdString()
            << "] replacement [" << replacement.toStdString() << "]";
    }
    EXPECT_GT(compared, 15000);
}

class FileHelpersTest : public testing::Test {
  protected:
    void SetUp() override {
        // The canonical path resolves symbolic links in the temporary path, so paths built from
        // root_ match the directory made current.
        root_ = QFileInfo(temp_.path()).canonicalFilePath();
        WriteTestFile(root_, "BaseQ2/Server.CFG");
        WriteTestFile(root_, "BaseQ2/.hidden.cfg");
    }
    QTemporaryDir temp_;
    QString root_;
    // Built after temp_, so the directory exists when it is made current and relative paths in the
    // tests resolve inside it.
    CurrentDirectoryScope scope_{QFileInfo(temp_.path()).canonicalFilePath()};
};

// Backslash paths match BaseQ2/Server.CFG in any letter case, and wildcards and hidden files
// count. "." and ".." only resolve after an existing directory, so a file followed by "\." fails.
TEST_F(FileHelpersTest, FileExistsWithWildcards) {
    const struct {
        const char* path;
        bool expected;
    } cases[] = {
        {"baseq2", true},
        {"BASEQ2\\server.cfg", true},
        {"baseq2\\*.cfg", true},
        {"baseq2\\.HIDDEN.cfg", true},
        {"baseq2\\*.bsp", false},
        {"ctf\\*.cfg", false},
        {"", false},
        {"baseq2\\s?rver.*", true},
        {".", true},
        {"..", true},
        {"BaseQ2\\.", true},
        {"baseq2\\..", true},
        {"baseq2/..", true},
        {"missing\\..", false},
        {"baseq2\\server.cfg\\.", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.expected) << c.path;
    }
}

TEST_F(FileHelpersTest, EnsureFileCreatesOnlyWhatIsMissing) {
    WriteTestFile(root_, "BaseQ2/Server.CFG", "keep");
    // An existing file keeps its contents. A missing one is created in the directory found in any
    // case. A missing directory or a wildcard name creates nothing.
    EnsureFile("baseq2\\server.cfg");
    EXPECT_EQ(ReadTestFile(root_ + "/BaseQ2/Server.CFG"), "keep");
    EnsureFile("BASEQ2\\listip.cfg");
    EXPECT_TRUE(QFileInfo(root_ + "/BaseQ2/listip.cfg").isFile());
    EnsureFile("missing\\dir\\x.cfg");
    EnsureFile("baseq2\\*.txt");
    EXPECT_FALSE(QFileInfo::exists(root_ + "/BaseQ2/*.txt"));
}

TEST(ShellOpenTest, FailureIsAtMost32) {
    // As with ShellExecute, a result of 32 or less means the open failed.
    EXPECT_LE(ShellOpen("no such file.txt"), 32);
}

} // namespace
