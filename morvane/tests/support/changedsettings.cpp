/*
 * Builds the values the store tests save and load, with every launch setting and every option
 * moved off its first-start value. A round trip that dropped or altered any single field therefore
 * shows as a difference.
 */
#include "support/changedsettings.h"

LaunchSettings EveryLaunchSettingChanged() {
    LaunchSettings s;
    s.cboMapName = "q2dm3";
    s.cboPatchName = "ctf";
    s.cboAddidCommand = "+set hostname \"My Server\"";
    s.cboAddidCommandList = {"+set a 1", "+set b 2"};
    s.chkMPOptions = 0;
    s.chkCloseOnRun = 0;
    s.ListenServer = false;
    s.DedicatedServer = true;
    s.chkPassword = 1;
    // Text outside ASCII checks that the store keeps such characters unchanged.
    s.txtPassword = "pässwörd";
    s.cboHostName = "Frag Hall";
    s.cboHostNameList = {"Frag Hall", "Other", "Third"};
    // The second host button with a dedicated server makes the store hold HostType "False" and
    // ServerType "True".
    s.optHost = {false, true};
    s.txtMaxPlayers = "12";
    s.txtFrag = "25";
    s.txtTime = "30";
    // All of 0, 1 and 2 appear among the sixteen flag boxes. Index 8 holds 1 and is stored as
    // Flag8 "0"; index 15 holds 2 and is stored as "2".
    s.chkDMFlag = {0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 2};
    s.chkExtraDMFlag = 1;
    s.txtExtraDMFlag = "0.5";
    s.OldcboHostName = "Old Hall";
    s.cboArmourGame = "arm";
    s.chkArmourGame = 0;
    s.chkArmourBackDMFlags = {1, 0, 1};
    s.chkArmourCapture = 0;
    s.chkArmourArena = 1;
    s.txtArmourMaxTeamSize = "4";
    s.txtArmourMaxNumTeams = "5";
    s.txtMaxRunes = "6";
    s.cboMADGame = "mad2";
    s.chkMADGame = 0;
    s.chkMADDMFlags = {1, 1, 0, 1, 1};
    s.chkMADCTF = 1;
    s.chkMADCTFDMFlags = {1, 0, 0, 1};
    s.txtMAD_MOTD = "mad.txt";
    s.txtMAD_MapFile = "madmaps";
    s.cboEntitiesGame = "Flamé";
    s.chkEntitiesGame = 0;
    s.chkEntRandomMaps = 1;
    s.txtEntMOTD = "ent.txt";
    s.txtEnt_MapsFile = "entmaps";
    return s;
}

LauncherOptions EveryOptionChanged() {
    LauncherOptions o;
    o.CheckAllErrors = false;
    o.AlwaysIncCommand = "exec \"custom.cfg\"";
    o.AlwaysExecCFG = "server.cfg";
    o.CDLetter = "E:";
    o.CheckForMaps = true;
    o.AutoJoin = false;
    o.DelAllMapFiles = false;
    o.AddIDMaps = false;
    o.AutoCreateAutoexec = false;
    o.allow_download = 0;
    o.allow_download_players = 0;
    o.allow_download_models = 0;
    o.allow_download_sounds = 0;
    o.allow_download_maps = 0;
    o.flood_msgs = 4;
    o.flood_persecond = 2;
    o.flood_waitdelay = 3;
    o.filterban = 0;
    return o;
}
