#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Splits a command line into program and arguments by the Windows C runtime's rules: blanks
// and tabs separate; double quotes group; 2n backslashes before a quote give n backslashes and
// the quote opens or closes quoting; 2n+1 give n backslashes and a literal quote; backslashes
// before anything else are literal; "" inside quotes is a literal quote. The program name (the
// first element) follows the simpler rule the system uses for it: quotes only group.
QStringList SplitCommandLine(const QString& commandLine);

} // namespace platform
