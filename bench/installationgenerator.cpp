/*
 * Builds the synthetic installations. GenerateInstallation splits the map count between baseq2 and
 * mymod, and GenerateGameDir fills each one from a single shared NameSource, so names stay unique
 * across both directories. CachedInstallation keeps one temporary tree per map count until the
 * program exits. UseBenchmarkHome redirects HOME and the XDG directories and selects Qt's
 * offscreen platform.
 */
#include "installationgenerator.h"

#include "support/pakfixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

class NameSource {
  public:
    QString next() {
        QString name;
        for (int i = 0; i < 6; ++i) {
            const char base = random_.bounded(2) ? 'a' : 'A';
            name += QLatin1Char(char(base + random_.bounded(26)));
        }
        return name + QString::number(++count_);
    }

  private:
    // The fixed seed makes every run draw the same letters, and the running number appended by
    // next() keeps each name unique even when the letters repeat.
    QRandomGenerator random_{20260101};
    int count_ = 0;
};

void GenerateGameDir(const QString& dir, int maps, NameSource& names) {
    // Integer division gives the loose half the smaller share: 25 maps give 12 loose and 13
    // packed.
    const int loose = maps / 2;
    QDir().mkpath(dir + QStringLiteral("/maps"));
    for (int i = 0; i < loose; ++i) {
        QFile file(dir + QStringLiteral("/maps/") + names.next() + QStringLiteral(".bsp"));
        file.open(QIODevice::WriteOnly);
    }
    const int packed = maps - loose;
    for (int pak = 0; pak < 10; ++pak) {
        // The first packed % 10 packs take one extra map: 13 packed maps give 2 to pak0 through
        // pak2 and 1 to each of the rest.
        const int inThisPak = packed / 10 + (pak < packed % 10 ? 1 : 0);
        QList<QByteArray> entries;
        for (int i = 0; i < inThisPak; ++i) {
            entries.append("maps/" + names.next().toLatin1() + ".bsp");
            // Each map entry is paired with one sound entry, so a pack holds twice as many entries
            // as maps.
            entries.append("sound/world/" + QByteArray::number(i) + ".wav");
        }
        WriteBytes(dir + QStringLiteral("/pak%1.pak").arg(pak), PakFile(entries));
    }
}

} // namespace

void GenerateInstallation(const QString& root, int totalMaps) {
    NameSource names;
    // For an odd total, mymod gets the extra map: 101 gives 50 to baseq2 and 51 to mymod.
    const int inBase = totalMaps / 2;
    GenerateGameDir(root + QStringLiteral("/baseq2"), inBase, names);
    GenerateGameDir(root + QStringLiteral("/mymod"), totalMaps - inBase, names);
}

QString CachedInstallation(int totalMaps, const QByteArray& engineScript) {
    // The static map keeps every QTemporaryDir, and with it its tree, alive until exit. A repeated
    // count reuses its tree, and the engineScript of that later call is ignored.
    static std::map<int, std::unique_ptr<QTemporaryDir>> trees;
    std::unique_ptr<QTemporaryDir>& tree = trees[totalMaps];
    if (!tree) {
        tree = std::make_unique<QTemporaryDir>();
        GenerateInstallation(tree->path(), totalMaps);
        if (!engineScript.isEmpty()) {
            QFile engine(tree->filePath(QStringLiteral("Quake2.exe")));
            if (engine.open(QIODevice::WriteOnly))
                engine.write(engineScript);
            engine.close();
            // Owner-only read, write and execute permissions let the tree's Quake2.exe be started
            // as a shell script.
            engine.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    return tree->path();
}

void UseBenchmarkHome(const QString& home) {
    QDir(home).mkpath(QStringLiteral("config"));
    QDir(home).mkpath(QStringLiteral("data"));
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
    // The offscreen platform lets the launcher and the programs started from it show windows
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}
