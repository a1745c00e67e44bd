/*
 * Builds the path of a mod's text file and opens that file as text, creating it empty first when
 * nothing is there.
 */
#include "content/modtextfiles.h"

#include "launch/helpers.h"
#include "platform/openfile.h"

QString ModTextFilePath(const QString& gameDir, const QString& name, bool addTxt) {
    return gameDir + QLatin1Char('\\') + name + (addTxt ? QStringLiteral(".txt") : QString());
}

void EditModTextFile(const QString& path) {
    EnsureFile(path);
    platform::OpenAsText(path);
}
