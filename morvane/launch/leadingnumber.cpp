#include "launch/leadingnumber.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

double LeadingNumber(const QString& text) {
    static const QRegularExpression leading(
        QStringLiteral(R"(^[ \t]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch()) {
        return 0.0;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(match.captured(1), &ok);
    // Qt answers an overflow with an infinity and an underflow with 0, both as failures.
    return ok || std::isinf(value) ? value : 0.0;
}
