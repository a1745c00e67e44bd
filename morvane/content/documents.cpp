/*
 * Lists and opens a game directory's documents. FindDocFiles runs AddAllDocFiles on G and then on
 * G\docs, AddAllDocFiles runs AddDocFiles once per type, and AddDocFiles keeps only the listed
 * names that IsDocumentType accepts. DisplayDocument opens one entry with its default application.
 */
#include "content/documents.h"

#include "launch/prompter.h"
#include "platform/openfile.h"
#include "platform/winpath.h"

bool IsDocumentType(const QString& name, const QString& fileType) {
    // The wildcard "*.htm*" alone would let through any name with more text after ".htm", so this
    // type is decided by the name's ending instead.
    if (fileType == QLatin1String("*.htm*"))
        return name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
               name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    return platform::WildcardMatch(name, fileType);
}

bool AddDocFiles(const QString& patchName, const QString& filePath, const QString& fileType,
                 QStringList& lstTextFiles) {
    bool added = false;
    const QStringList names = platform::ListDirectory(
        patchName + QLatin1Char('\\') + filePath + fileType, platform::ListFilter::OrdinaryFiles);
    for (const QString& name : names) {
        if (!IsDocumentType(name, fileType))
            continue;
        lstTextFiles.append(filePath + name);
        added = true;
    }
    return added;
}

bool AddAllDocFiles(const QString& patchName, const QString& docPath, QStringList& lstTextFiles) {
    bool added = false;
    for (const char* type : {"*.txt", "*.htm*", "*.doc", "*.wri"})
        added = AddDocFiles(patchName, docPath, QString::fromLatin1(type), lstTextFiles) || added;
    return added;
}

QStringList FindDocFiles(const QString& patchName) {
    QStringList files;
    // The two results are not needed, because the list itself shows what was found, with G's own
    // documents ahead of those in docs.
    AddAllDocFiles(patchName, QString(), files);
    AddAllDocFiles(patchName, QStringLiteral("docs\\"), files);
    return files;
}

void DisplayDocument(const QString& patchName, const QString& entry, Prompter& prompter) {
    if (platform::OpenWithDefault(QLatin1Char('"') + patchName + QLatin1Char('\\') + entry +
                                  QLatin1Char('"')))
        return;
    prompter.Message(Prompter::Icon::Warning, QStringLiteral("Error Showing File!"),
                     QStringLiteral("Unabel to view file\r\nmake sure you have that file type "
                                    "registed with windows"));
}
