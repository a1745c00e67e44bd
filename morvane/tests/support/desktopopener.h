#pragma once

// Why the tests of opening a file, a folder or a web address with the desktop's programs skip
// on Windows: they stand in for xdg-open and the text editor of the Linux desktop, while
// Windows opens through ShellExecuteW and edits with notepad.exe (which under Wine would reach
// the host's own programs).
inline constexpr char NoDesktopOpener[] =
    "opening files goes through xdg-open and the desktop's editor here; Windows uses "
    "ShellExecuteW and notepad.exe";
