#pragma once

#include <QList>
#include <QString>

#include <functional>

class Prompter;

// The user's main config file in baseq2, upper-cased: the first name found for the first of
// custom.cfg, user.cfg, custom.*, user.*, autoexec.cfg, *.scr, *.cfg that finds anything;
// empty when none does.
QString FindConf();

// One config file found in a game directory: the caption the menus show ("Configs\bots.cfg")
// and the name an exec command of the engine opens it by, relative to the game directory. On
// Windows the two are the same; elsewhere a file in a folder is named with a slash and the
// folder as it is spelled on disk ("configs/bots.cfg"), since the engines there match file
// names exactly.
struct ConfigFile {
    QString caption;
    QString execName;

    bool operator==(const ConfigFile&) const = default;
};

// The config files of a directory, in this order, each group in listing order: *.cfg,
// *.scr, custom.*, user.*, then *.cfg in the folders configs, config, scripts, macros and
// macro (captioned "Configs\", "Config\", "Scripts\", "Macros\", "Macro\" + name). A file
// named `mainConfig` (ignoring case) is left out of every group; nothing else is removed, so
// a file found by two groups is listed twice. A missing directory contributes nothing.
QList<ConfigFile> ConfigSearch(const QString& directory, const QString& mainConfig);

// Whether an exec command on the engine's command line may carry the name: it holds no
// character the engine would take as the end of the command (";", a double quote, a line end
// or another control character) and no blank, at which the engine's exec would end the name
// and open another file.
bool SafeExecName(const QString& name);

// "New..." of the config menu: asks for a name (proposing autoexec.cfg, or the game
// directory's own config), creates the file `inDir`\name holding "//created on <date>" (and
// the always-include command in a new autoexec.cfg), opens it through `open`, and offers to
// add an exec line for it to the directory's autoexec.cfg. Every refusal and failure is
// reported through the prompter.
void NewConfig(const QString& inDir, const QString& patchName, const QString& alwaysIncCommand,
               Prompter& prompter, const std::function<void(const QString&)>& open);

// The "exec" line for a config in an autoexec.cfg: a name holding a blank is quoted.
QString ExecLine(const QString& name);
