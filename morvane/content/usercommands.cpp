/*
 * Converts between a UserMenu's entry arrays and a list of command captions, both bounded by
 * UserMenu::Size. Reading keeps only the visible entries among the first Number; writing shows
 * exactly the entries that received commands.
 */
#include "content/usercommands.h"

#include <algorithm>

QStringList UserCommands(const UserMenu& menu) {
    QStringList commands;
    for (int i = 0; i < menu.Number && i < UserMenu::Size; ++i)
        if (menu.Visible[size_t(i)])
            commands.push_back(menu.Caption[size_t(i)]);
    return commands;
}

UserMenu WithUserCommands(UserMenu menu, const QStringList& commands) {
    menu.Number = int(std::min<qsizetype>(commands.size(), UserMenu::Size));
    menu.Visible.fill(false);
    for (int i = 0; i < menu.Number; ++i) {
        menu.Caption[size_t(i)] = commands[i];
        menu.Visible[size_t(i)] = true;
    }
    return menu;
}
