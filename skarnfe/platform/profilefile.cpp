#include "platform/profilefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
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
    QList<ProfilePair> lines;
    bool inSection = false;
    bool sectionSeen = false;
    for (const QString& line : ReadLines(path)) {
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
        lines.append(
            {line.left(equals).trimmed(), WithoutEnclosingQuotes(line.mid(equals + 1).trimmed())});
    }
    QList<ProfilePair> pairs;
    for (const ProfilePair& line : lines) {
        for (const ProfilePair& first : lines) {
            if (first.first.compare(line.first, Qt::CaseInsensitive) == 0) {
                pairs.append({line.first, first.second});
                break;
            }
        }
    }
    return pairs;
}

bool ReplaceProfileSection(const QString& path, const QString& section,
                           const QList<ProfilePair>& pairs) {
    QStringList lines;
    bool inSection = false;
    for (const QString& line : ReadLines(path)) {
        const QString name = SectionName(line);
        if (!name.isNull())
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        if (!inSection)
            lines.append(line);
    }
    if (!pairs.isEmpty()) {
        lines.append('[' + section + ']');
        for (const ProfilePair& pair : pairs)
            lines.append(pair.first + '=' + pair.second);
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    for (const QString& line : lines)
        text += line.toLocal8Bit() + "\r\n";
    file.write(text);
    return file.commit();
}

} // namespace platform
