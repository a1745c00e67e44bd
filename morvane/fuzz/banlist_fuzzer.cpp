// Feeds arbitrary bytes to the reader of listip.cfg and writes what it read back: reading must
// never crash, and the written file must read back to the same entries.
#include "launch/banlist.h"
#include "launch/programstate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Input: the bytes of listip.cfg.
namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// Makes a directory the current one while it lives, as the Quake 2 directory is for the
// launcher, and then puts the previous one back (libFuzzer names its files relative to it).
class CurrentDirectory {
  public:
    explicit CurrentDirectory(const QString& path) : previous_(QDir::currentPath()) {
        Check(QDir::setCurrent(path));
    }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

  private:
    QString previous_;
};

} // namespace

// Input: the bytes of listip.cfg.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir directory;
    const QString file = directory.filePath(QStringLiteral("listip.cfg"));
    {
        QFile input(file);
        Check(input.open(QIODevice::WriteOnly));
        input.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const CurrentDirectory inside(directory.path());
    const ProgramState state;
    const QString path = QStringLiteral("listip.cfg");
    QStringList entries;
    LoadIPBanList(path, entries, state);
    const int filterban = size % 2;
    Check(SaveIPBanList(path, entries, filterban, state));
    QStringList again;
    LoadIPBanList(path, again, state);
    Check(again == entries);
    QFile written(file);
    Check(written.open(QIODevice::ReadOnly));
    Check(written.readAll().startsWith(QByteArray("set filterban ") +
                                       QByteArray::number(filterban) + "\r\n"));
    return 0;
}
