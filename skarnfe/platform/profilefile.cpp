#include "platform/profilefile.h"

#include "platform/frontenderror.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace platform {

namespace {

// One line of a profile file as it stands: its text and the bytes that end it (CR LF, LF, a
// lone CR, or nothing on a last line without a line end).
struct RawLine {
    QByteArray text;
    QByteArray end;
};

QList<RawLine> SplitLines(const QByteArray& bytes) {
    QList<RawLine> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        const qsizetype endSize =
            bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        lines.append({bytes.mid(start, i - start), bytes.mid(i, endSize)});
        i += endSize - 1;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append({bytes.mid(start), {}});
    return lines;
}

// Missing and unreadable files read as empty; only a missing one may be written anew.
enum class FileState { Read, Missing, Unreadable, Refused };

// The bytes of the file, when it is a regular file within the size bound; `why` says why not.
FileState ReadBytes(const QString& path, QByteArray& bytes, QString& why) {
    const QFileInfo info(path);
    if (!info.exists())
        return FileState::Missing;
    if (!info.isFile()) {
        why = "Cannot read " + path + ": not a regular file";
        return FileState::Refused;
    }
    if (info.size() > MaxProfileFileSize) {
        why = "Cannot read " + path + ": larger than 16 MB";
        return FileState::Refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    // Read in blocks: a read of the whole bound would take 16 MB for every small file.
    constexpr qint64 BlockSize = 1 << 16;
    bytes.clear();
    while (bytes.size() <= MaxProfileFileSize) {
        const QByteArray block = file.read(BlockSize);
        if (block.isEmpty())
            break;
        bytes += block;
    }
    if (bytes.size() > MaxProfileFileSize) {
        why = "Cannot read " + path + ": larger than 16 MB";
        return FileState::Refused;
    }
    return FileState::Read;
}

// The section name of a "[name]" line, or a null string for any other line.
QString SectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return {};
    const qsizetype close = trimmed.indexOf(']');
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

QString WithoutEnclosingQuotes(const QString& value) {
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString ProfileFilePath(const QString& fileName) {
    if (fileName.contains('/') || fileName.contains('\\'))
        return fileName;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/skarnfe/" +
           fileName;
}

QList<ProfilePair> ReadProfileSection(const QString& path, const QString& section) {
    QByteArray bytes;
    QString why;
    const FileState state = ReadBytes(path, bytes, why);
    if (state == FileState::Refused)
        throw FrontEndError(why);
    QList<ProfilePair> pairs;
    // The value of each key's first line, by key without regard to case.
    QHash<QString, QString> firstValues;
    bool inSection = false;
    bool sectionSeen = false;
    for (const RawLine& raw : SplitLines(bytes)) {
        const QString line = QString::fromLocal8Bit(raw.text);
        const QString name = SectionName(line);
        if (!name.isNull()) {
            if (sectionSeen)
                break;
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            sectionSeen = inSection;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSection || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = WithoutEnclosingQuotes(line.mid(equals + 1).trimmed());
        const QString folded = key.toCaseFolded();
        auto first = firstValues.constFind(folded);
        if (first == firstValues.constEnd())
            first = firstValues.insert(folded, value);
        pairs.append({key, first.value()});
    }
    return pairs;
}

bool ReplaceProfileSection(const QString& path, const QString& section,
                           const QList<ProfilePair>& pairs) {
    QByteArray bytes;
    QString why;
    const FileState state = ReadBytes(path, bytes, why);
    // Lines that cannot be read cannot be kept.
    if (state == FileState::Refused || state == FileState::Unreadable)
        return false;
    QByteArray text;
    text.reserve(bytes.size());
    bool inSection = false;
    for (const RawLine& raw : SplitLines(bytes)) {
        // Only a line that starts with "[" can start a section; others are not decoded.
        if (raw.text.trimmed().startsWith('[')) {
            inSection = SectionName(QString::fromLocal8Bit(raw.text))
                            .compare(section, Qt::CaseInsensitive) == 0;
        }
        if (!inSection)
            text += raw.text + raw.end;
    }
    if (!pairs.isEmpty()) {
        if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r'))
            text += "\r\n";
        text += '[' + section.toLocal8Bit() + "]\r\n";
        for (const ProfilePair& pair : pairs)
            text += (pair.first + '=' + pair.second).toLocal8Bit() + "\r\n";
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return SaveWholeFile(path, text, InPlaceFallback::WhenDirectoryIsReadOnly) == 0;
}

} // namespace platform
