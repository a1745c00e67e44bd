#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Every setting of a launch, named after the control of the launch window that holds it.
// The member initialisers are the values of a first start (an empty settings store).
// Check boxes hold 0 (unchecked), 1 (checked) or 2 (greyed); option buttons hold bools.
struct LaunchSettings {
    // Map and command-line row.
    QString cboMapName;
    QString cboPatchName;
    QString cboAddidCommand;
    QStringList cboAddidCommandList; // history of additional parameters, newest first
    int chkMPOptions = 1;
    int chkCloseOnRun = 1;

    // Page "Standard".
    bool ListenServer = true;
    bool DedicatedServer = false;
    int chkPassword = 0;
    QString txtPassword;
    QString cboHostName;
    QStringList cboHostNameList;                 // host history, at most five names
    std::array<bool, 2> optHost = {true, false}; // 0 "Host Game", 1 "Join Game"
    QString txtMaxPlayers = QStringLiteral("32");
    QString txtFrag = QStringLiteral("0");
    QString txtTime = QStringLiteral("0");
    std::array<int, 16> chkDMFlag = {1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0};
    int chkExtraDMFlag = 0;
    QString txtExtraDMFlag = QStringLiteral("0");
    QString OldcboHostName;

    // Page "ArmourBack".
    QString cboArmourGame = QStringLiteral("Armour");
    int chkArmourGame = 1;
    std::array<int, 3> chkArmourBackDMFlags = {0, 0, 0};
    int chkArmourCapture = 1;
    int chkArmourArena = 0;
    QString txtArmourMaxTeamSize = QStringLiteral("20");
    QString txtArmourMaxNumTeams = QStringLiteral("20");
    QString txtMaxRunes = QStringLiteral("20");

    // Page "MAD".
    QString cboMADGame = QStringLiteral("MAD");
    int chkMADGame = 1;
    std::array<int, 5> chkMADDMFlags = {0, 0, 0, 0, 0};
    int chkMADCTF = 0;
    std::array<int, 4> chkMADCTFDMFlags = {0, 0, 0, 0};
    QString txtMAD_MOTD = QStringLiteral("motd");
    QString txtMAD_MapFile = QStringLiteral("maps");

    // Page "Entities".
    QString cboEntitiesGame = QStringLiteral("Flame");
    int chkEntitiesGame = 1;
    int chkEntRandomMaps = 0;
    QString txtEntMOTD = QStringLiteral("motd");
    QString txtEnt_MapsFile = QStringLiteral("maps");

    bool Hosting() const { return optHost[0]; }
    bool Joining() const { return optHost[1]; }

    bool operator==(const LaunchSettings&) const = default;
};

// The current game directory: the game-dir text, or "baseq2" when it is empty.
QString PatchName(const QString& gameDirText);
QString PatchName(const LaunchSettings& settings);
