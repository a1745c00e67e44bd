#pragma once

#include <QProxyStyle>

// The check box and radio button of the classic Windows toolkit: a 13-pixel box and a 3-pixel
// gap before the caption. The window's captions were fitted to these rectangles ("Port:" in
// 41 pixels); the wider box and gap of Qt's styles cut their last characters.
class ClassicMetricsStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
