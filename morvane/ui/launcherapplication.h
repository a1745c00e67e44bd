#pragma once

class QApplication;

// The application settings of a morvane process: its name (the settings store and the debug
// log are named after it), its desktop entry, and no end when its last window closes (the
// launch window ends the program itself, also while no window is shown).
void SetUpApplication(QApplication& app);
