#pragma once

#include <QString>

#include <array>

// The custom commands of the right-click menu as the settings store keeps them: how many
// there are and the caption of each of the 21 menu entries (mnuRMB_UserCom 0 to 20). An
// entry that holds no command keeps the caption "UserCommand" and stays hidden.
struct UserMenu {
    static constexpr int Size = 21;
    static inline const QString EmptyCaption = QStringLiteral("UserCommand");

    UserMenu() { Caption.fill(EmptyCaption); }

    int Number = 0;
    std::array<QString, Size> Caption;
    std::array<bool, Size> Visible{};

    bool operator==(const UserMenu&) const = default;
};
