#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

// Runs Windows' reg.exe, which reads and writes the registry as another program would; its
// output without carriage returns, or nothing when it failed.
inline std::optional<QString> RunReg(const QStringList& arguments) {
    QProcess reg;
    reg.start(QStringLiteral("reg.exe"), arguments);
    if (!reg.waitForFinished(60000) || reg.exitStatus() != QProcess::NormalExit ||
        reg.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(reg.readAllStandardOutput()).remove(QLatin1Char('\r'));
}
