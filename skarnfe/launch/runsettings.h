#pragma once

#include <QString>

// The states of the main window's controls that the Run action reads, named after the
// controls. The initial values are those of a first start.
struct RunSettings {
    // General
    QString IntEdit1 = "1"; // skill
    QString Edit1;          // player name
    QString IntEdit2 = "1"; // shirt colour
    QString IntEdit3 = "1"; // trousers colour
    bool CheckBox6 = false; // "No CD audio"
    bool CheckBox7 = false; // "No joystick"
    bool CheckBox8 = false; // "No sound"
    bool CheckBox9 = false; // "No VESA support"
    // Multiplayer
    bool RadioButton1 = true;  // "Deathmatch:"
    bool RadioButton2 = false; // "Cooperative:"
    QString IntEdit4 = "1";    // deathmatch or coop value
    bool RadioButton3 = false; // "Listen server"
    bool RadioButton4 = false; // "Dedicated server"
    bool CheckBox4 = false;    // "Max players:"
    QString IntEdit8 = "1";
    bool CheckBox1 = false; // "Teamplay:"
    QString IntEdit5 = "1";
    bool CheckBox2 = false; // "Timelimit:"
    QString IntEdit6 = "1";
    bool CheckBox3 = false; // "Fraglimit:"
    QString IntEdit7 = "1";
    bool CheckBox5 = false; // "Noexit"
    // Network
    bool CheckBox10 = false; // "No network support"
    bool CheckBox11 = false; // "No TCP/IP support"
    bool CheckBox12 = false; // "No IPX support"
    bool CheckBox13 = false; // "No serial support"
    bool CheckBox14 = false; // "Port:"
    QString IntEdit9;
    bool CheckBox15 = false; // "Hostname:"
    QString Edit2;
    // Memory
    bool CheckBox17 = false; // "Winmem:"
    QString IntEdit10 = "18";
    bool RadioButton6 = false; // "Lock memory"
    bool RadioButton7 = false; // "Lock and unlock memory"
    // GLQuake
    bool CheckBox21 = false; // "Using GLQuake"
    bool CheckBox18 = false; // "Video resolution:"
    QString IntEdit11 = "640";
    QString IntEdit12 = "480";
    QString IntEdit13 = "16";
    bool CheckBox19 = false; // "Disable polybend"
    bool CheckBox20 = false; // "Disable flashbend"
    bool CheckBox22 = false; // "Shadowed"
    // WinQuake
    bool CheckBox16 = false;    // "Using WinQuake"
    bool RadioButton8 = true;   // "Max"
    bool RadioButton9 = false;  // "Fast"
    bool RadioButton10 = false; // "Fastvid"
    bool RadioButton11 = false; // "Fastsnd"
    bool RadioButton12 = false; // "Safe"
    bool RadioButton13 = false; // "Verysafe"
    // Extra and Map
    QString editExtra;
    QString lblMapName;
};
