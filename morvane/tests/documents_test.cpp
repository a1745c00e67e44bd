/*
 * Checks how document files are recognised by type pattern and gathered for a game directory.
 * Matching ignores case but refuses names that carry a further extension, such as .htm.exe or
 * .docx.
 */
#include "content/documents.h"

#include "support/fakequaketree.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentsTest, TypeFilter) {
    const struct {
        const char* name;
        const char* type;
        bool matches;
    } cases[] = {
        {"readme.htm", "*.htm*", true},      {"Manual.HTML", "*.htm*", true},
        {"readme.htm.exe", "*.htm*", false}, {"x.html.desktop", "*.htm*", false},
        {"readme.htmx", "*.htm*", false},    {"README.TXT", "*.txt", true},
        {"readme.txt.sh", "*.txt", false},   {"notes.wri", "*.wri", true},
        {"doc.doc", "*.doc", true},          {"doc.docx", "*.doc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDocumentType(c.name, c.type), c.matches) << c.name << " " << c.type;
}

// FindDocFiles returns paths relative to the game directory with backslash separators. The top
// level comes first, then the docs folder. txt comes before htm, deeper folders are not searched,
// and a missing directory gives an empty list.
TEST(DocumentsTest, GameDirectoryFirstThenDocsInTypeOrder) {
    FakeQuakeTree tree;
    tree.write("mymod/manual.htm");
    tree.write("mymod/readme.txt");
    tree.write("mymod/readme.htm.exe");
    tree.write("mymod/docs/faq.TXT");
    tree.write("mymod/docs/notes.wri");
    tree.write("mymod/docs/sub/deep.txt");
    tree.write("baseq2/base.txt");
    EXPECT_EQ(FindDocFiles("mymod"),
              (QStringList{"readme.txt", "manual.htm", "docs\\faq.TXT", "docs\\notes.wri"}));
    EXPECT_EQ(FindDocFiles("baseq2"), (QStringList{"base.txt"}));
    EXPECT_TRUE(FindDocFiles("nothing").isEmpty());
}

} // namespace
