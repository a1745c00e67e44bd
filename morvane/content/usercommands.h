#pragma once

#include "launch/usermenu.h"

#include <QStringList>

// The custom commands held by the menu entries: the captions of the visible entries among
// the first Number.
QStringList UserCommands(const UserMenu& menu);

// The menu after "OK" of the custom-command editor: every entry hidden, then the first
// commands.size() entries take the commands as captions and show. Entries beyond keep their
// last caption, hidden.
UserMenu WithUserCommands(UserMenu menu, const QStringList& commands);
