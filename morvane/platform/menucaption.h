#pragma once

#include <QString>

namespace platform {

// A menu caption that shows `text` as it is: an ampersand, which would mark an accelerator
// key, is doubled. Menus keep the text itself as the action's data.
inline QString MenuCaption(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace platform
