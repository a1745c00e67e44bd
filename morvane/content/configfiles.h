#pragma once

#include <QString>

// The user's main config file in baseq2, upper-cased: the first name found for the first of
// custom.cfg, user.cfg, custom.*, user.*, autoexec.cfg, *.scr, *.cfg that finds anything;
// empty when none does.
QString FindConf();
