/*
 * Builds the single Skarn.bat command line from the control states in RunSettings. OptionText
 * appends one token for each condition that holds, in a fixed order, and WinQuakeMode supplies the
 * mode word. BatchLine joins ExecutableName, OptionText, " +map " and the map file name. Values go
 * in as the controls hold them; only the player name and the hostname are wrapped in double
 * quotes.
 */
#include "launch/commandline.h"

namespace {

// Answers the word of the first selected radio button in the listed order, with its leading space.
// When none is selected it answers empty, so OptionText adds nothing. For example, RadioButton8
// and RadioButton10 both true give " max".
QString WinQuakeMode(const RunSettings& s) {
    const std::pair<bool, const char*> modes[] = {
        {s.RadioButton8, " max"},      {s.RadioButton9, " fast"},  {s.RadioButton10, " fastvid"},
        {s.RadioButton11, " fastsnd"}, {s.RadioButton12, " safe"}, {s.RadioButton13, " verysafe"},
    };
    for (const auto& [selected, word] : modes) {
        if (selected)
            return word;
    }
    return {};
}

QString Quoted(const QString& text) {
    return '"' + text + '"';
}

} // namespace

QString OptionText(const RunSettings& s) {
    QString text;
    // The WinQuake mode word comes first among the options, before skill, and only when "Using
    // WinQuake" is checked.
    if (s.CheckBox16)
        text += WinQuakeMode(s);
    // Skill, name and colours are always written, even when empty; an empty Edit1 gives +name "".
    text += " +skill " + s.IntEdit1;
    text += " +name " + Quoted(s.Edit1);
    // For example, IntEdit2 "4" and IntEdit3 "13" give " +color 4 13".
    text += " +color " + s.IntEdit2 + ' ' + s.IntEdit3;
    if (s.CheckBox6)
        text += " -nocdaudio";
    if (s.CheckBox7)
        text += " -nojoy";
    if (s.CheckBox8)
        text += " -nosound";
    if (s.CheckBox9)
        text += " -stdvid";
    // The two radio states are tested separately, and each takes its value from IntEdit4.
    if (s.RadioButton1)
        text += " +deathmatch " + s.IntEdit4;
    if (s.RadioButton2)
        text += " +coop " + s.IntEdit4;
    // Max players follows -listen or -dedicated only when CheckBox4 is checked, giving e.g. "
    // -listen 8"; unchecked it gives a bare " -listen".
    const QString maxPlayers = s.CheckBox4 ? ' ' + s.IntEdit8 : QString();
    if (s.RadioButton3)
        text += " -listen" + maxPlayers;
    if (s.RadioButton4)
        text += " -dedicated" + maxPlayers;
    if (s.CheckBox1)
        text += " +teamplay " + s.IntEdit5;
    if (s.CheckBox2)
        text += " +timelimit " + s.IntEdit6;
    if (s.CheckBox3)
        text += " +fraglimit " + s.IntEdit7;
    if (s.CheckBox5)
        text += " +noexit 1";
    if (s.CheckBox10)
        text += " -nolan";
    if (s.CheckBox11)
        text += " -noudp";
    if (s.CheckBox12)
        text += " -noipx";
    if (s.CheckBox13)
        text += " -noserial";
    if (s.CheckBox14)
        text += " -udpport " + s.IntEdit9;
    if (s.CheckBox15)
        text += " +hostname " + Quoted(s.Edit2);
    if (s.CheckBox17)
        text += " -winmem " + s.IntEdit10;
    if (s.RadioButton6)
        text += " -winlock";
    if (s.RadioButton7)
        text += " -winlockunlock";
    // Each GLQuake token needs CheckBox21 as well as its own box. With GLQuake off, a checked
    // resolution or blend box adds nothing.
    if (s.CheckBox21 && s.CheckBox18)
        text += " -width " + s.IntEdit11 + " -height " + s.IntEdit12 + " -bpp " + s.IntEdit13;
    if (s.CheckBox21 && s.CheckBox19)
        text += " +gl_polyblend 0";
    if (s.CheckBox21 && s.CheckBox20)
        text += " +gl_flashblend 0";
    if (s.CheckBox21 && s.CheckBox22)
        text += " +r_shadows 1";
    // editExtra is appended as it stands with no separating space, so any leading space must come
    // from the text itself.
    text += s.editExtra;
    // " -game skarn" always closes the options and comes after the extra text.
    text += " -game skarn";
    return text;
}

// GLQuake wins over WinQuake when both boxes are checked.
QString ExecutableName(const RunSettings& s) {
    if (s.CheckBox21)
        return "glquake.exe";
    return s.CheckBox16 ? "wq.bat" : "quake.exe";
}

// With the first-start defaults and lblMapName "sk1m1" this gives: quake.exe +skill 1 +name ""
// +color 1 1 +deathmatch 1 -game skarn +map sk1m1.
QString BatchLine(const RunSettings& s) {
    return ExecutableName(s) + OptionText(s) + " +map " + s.lblMapName;
}
