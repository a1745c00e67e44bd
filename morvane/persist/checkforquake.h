#pragma once

class ProgramState;
class Prompter;

// The outcome of looking for the Quake 2 directory at start-up.
enum class QuakeSearch {
    Found,     // the current directory is a Quake 2 directory (it holds "baseq2")
    Cancelled, // the user cancelled a message box: the program ends at once, saving nothing
};

// Makes a Quake 2 directory the current directory. Tries in turn the "/path:" switch of the
// command line, the directory the program started in, the stored "Quake2 Dir" (section
// "Settings", default "C:\Quake2") and a folder chosen by the user, whose choice is stored
// and tried in the next attempt; the attempts repeat until a directory holding "baseq2" is
// current. Every step is written to the debug log. Cancel in either "/path:" message box
// gives Cancelled; the caller then ends the program without its closing saves. Cancelling
// the folder dialog only brings it back.
QuakeSearch CheckForQuake(const ProgramState& state, Prompter& prompter);
