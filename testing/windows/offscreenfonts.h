#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <qt_windows.h>

#include <cstdlib>

// Qt's offscreen platform asks Windows for no fonts: it reads them from QT_QPA_FONTDIR and
// knows no system font. Test programs call this once they have created the application (before
// any text is measured), so their windows use the fonts of the Windows fonts folder and
// Windows' message font, the font the windows platform gives an application. Where a font
// every Windows has is missing (Wine has none of them), its metric twin stands in for it, as
// fontconfig and Wine have it. Every font is hinted vertically only, as Windows' DirectWrite
// and Linux's fontconfig hint it, so text keeps the widths its font was designed with.
inline void UseWindowsFontsOffscreen() {
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) {
        wchar_t windows[MAX_PATH];
        const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
        qputenv("QT_QPA_FONTDIR",
                (QString::fromWCharArray(windows, int(length)) + QStringLiteral("\\Fonts"))
                    .toLocal8Bit());
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        QFont font(QString::fromWCharArray(metrics.lfMessageFont.lfFaceName));
        font.setPointSizeF(std::abs(metrics.lfMessageFont.lfHeight) * 72.0 / 96.0);
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QApplication::setFont(font);
    }
    const std::pair<const char*, const char*> twins[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& [family, twin] : twins) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            QFont::insertSubstitution(QString::fromLatin1(family), QString::fromLatin1(twin));
    }
}
