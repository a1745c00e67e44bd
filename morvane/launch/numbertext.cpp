#include "launch/numbertext.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// Sign, mantissa with at least one digit, optional exponent.
const QString kNumber = QStringLiteral(R"([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)");

// Converts a text that matches kNumber; an overflow gives an infinity, an underflow 0.
double ConvertNumber(const QString& number) {
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (ok) {
        return value;
    }
    if (std::isinf(value)) {
        return value;
    }
    // Qt reports an overflow as an infinity, everything else that fails here is an underflow.
    return number.startsWith(QLatin1Char('-')) ? -0.0 : 0.0;
}

} // namespace

bool IsNumberText(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^ *(") + kNumber +
                                          QStringLiteral(") *$"));
    const QRegularExpressionMatch match = whole.match(text);
    return match.hasMatch() && std::isfinite(ConvertNumber(match.captured(1)));
}

double LeadingNumber(const QString& text) {
    static const QRegularExpression leading(QStringLiteral("^[ \\t]*(") + kNumber +
                                            QStringLiteral(")"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? ConvertNumber(match.captured(1)) : 0.0;
}

double RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5) {
        return down + 1.0;
    }
    if (fraction < 0.5) {
        return down;
    }
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}
