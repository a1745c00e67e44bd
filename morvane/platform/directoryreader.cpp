/*
 * Implements DirectoryReader twice. On POSIX it uses opendir/readdir, taking each entry's type
 * from d_type and calling fstatat only when that type is not decisive. Elsewhere it uses
 * QDirIterator and QFileInfo. Every accessor reads the entry that the last successful Next()
 * selected, so it may be called only after Next() returned true.
 */
#include "platform/directoryreader.h"

#include "platform/localtext.h"

#include <QFile>

#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#include <QFileInfo>
#endif

namespace platform {

#ifdef Q_OS_UNIX

struct DirectoryReader::State {
    DIR* dir = nullptr;
    dirent* entry = nullptr;
    // The value -1 means not yet known; Kind() fills it on first use and caches it for this entry
    // only.
    mutable int kind = -1; // resolved file type bits (S_IFMT) or 0 when unknown/broken

    int Kind() const {
        if (kind >= 0) {
            return kind;
        }
        struct stat info {};
        // Flags 0 make fstatat follow a symbolic link, so a link reports its target's type. A
        // broken link gives 0, which is neither directory nor file. The name is resolved against
        // the open directory's descriptor.
        kind = fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 ? int(info.st_mode & S_IFMT) : 0;
        return kind;
    }
};

DirectoryReader::DirectoryReader(const QString& hostDirectory) : state_(std::make_unique<State>()) {
    // A directory that cannot be opened leaves dir null, and Next() then returns false at once.
    state_->dir = opendir(QFile::encodeName(hostDirectory).constData());
}

DirectoryReader::~DirectoryReader() {
    if (state_->dir != nullptr) {
        closedir(state_->dir);
    }
}

bool DirectoryReader::Next() {
    if (state_->dir == nullptr) {
        return false;
    }
    while ((state_->entry = readdir(state_->dir)) != nullptr) {
        const char* name = state_->entry->d_name;
        // Skips exactly "." and "..". A name such as ".hidden" is still returned.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
            continue;
        }
        // kind must be reset for every entry, because Kind() caches it.
        switch (state_->entry->d_type) {
        case DT_REG:
            state_->kind = S_IFREG;
            break;
        case DT_DIR:
            state_->kind = S_IFDIR;
            break;
        case DT_UNKNOWN:
        // A link or an unreported type is resolved later by stat. FIFOs, devices and sockets are
        // set to 0 here without any stat.
        case DT_LNK:
            state_->kind = -1;
            break;
        default:
            state_->kind = 0;
            break;
        }
        return true;
    }
    return false;
}

QString DirectoryReader::Name() const {
    return QFile::decodeName(state_->entry->d_name);
}
QLatin1String DirectoryReader::AsciiName() const {
    const char* name = state_->entry->d_name;
    const std::size_t size = std::strlen(name);
    // Any byte at or above 0x80 sets the top bit of the OR. Example: "map.txt" stays below 0x80
    // and is returned as a view.
    unsigned char bits = 0; // the bits of all bytes together: one pass without a branch
    for (std::size_t i = 0; i < size; ++i) {
        bits |= static_cast<unsigned char>(name[i]);
    }
    // The view points into the current dirent, so it holds only until the next Next().
    return bits < 0x80 ? QLatin1String(name, qsizetype(size)) : QLatin1String();
}
bool DirectoryReader::NameIsText() const {
    return IsLocalText(QByteArrayView(state_->entry->d_name, qstrlen(state_->entry->d_name)));
}
QString DirectoryReader::EscapedName() const {
    return EscapedBytes(QByteArrayView(state_->entry->d_name, qstrlen(state_->entry->d_name)));
}
bool DirectoryReader::IsDirectory() const {
    return state_->Kind() == S_IFDIR;
}
bool DirectoryReader::IsRegularFile() const {
    return state_->Kind() == S_IFREG;
}

#else

struct DirectoryReader::State {
    explicit State(const QString& directory)
        : iterator(directory,
                   QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) {}
    QDirIterator iterator;
    QFileInfo info;
};

DirectoryReader::DirectoryReader(const QString& hostDirectory)
    : state_(std::make_unique<State>(hostDirectory)) {}

DirectoryReader::~DirectoryReader() = default;

bool DirectoryReader::Next() {
    if (!state_->iterator.hasNext()) {
        return false;
    }
    state_->iterator.next();
    // The info is kept so that the accessors do not query the iterator again.
    state_->info = state_->iterator.fileInfo();
    return true;
}

QString DirectoryReader::Name() const {
    return state_->info.fileName();
}
QLatin1String DirectoryReader::AsciiName() const {
    // Always null here, so callers fall back to Name().
    return QLatin1String();
}
bool DirectoryReader::NameIsText() const {
    return true;
}
QString DirectoryReader::EscapedName() const {
    return Name();
}
bool DirectoryReader::IsDirectory() const {
    return state_->info.isDir();
}
bool DirectoryReader::IsRegularFile() const {
    return state_->info.isFile();
}

#endif

} // namespace platform
