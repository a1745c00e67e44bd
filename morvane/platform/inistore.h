#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

// The settings store's INI file, read the way a user who edits it by hand expects.
//
// QSettings' own INI reader takes every value as a list split at unquoted commas, ends a line
// at an unquoted ';' and drops unescaped double quotes, so "MapName=q2dm1, q2dm2" reads as
// nothing, "my;file.cfg" as "my" and 'exec "a.cfg"' as "exec a.cfg"; an unbalanced quote even
// swallows the lines after it. Here a value reads as QSettings reads it only when it stands
// exactly as QSettings writes that text (which is how this program and its earlier versions
// wrote every value); any other value is the text it is. Lines are taken one by one.
namespace platform {

struct IniStore {
    // Every key named as QSettings names it ("Settings/allow download/allow_download"), with
    // its text.
    QHash<QString, QString> values;
    // The same file with every value in the form QSettings writes, for QSettings to change.
    QByteArray canonical;
    // False when a line was left out: one holding a NUL byte, or neither blank, a comment
    // (';' or '#'), a "[section]" nor "key=value", and the keys under a section line left
    // out. They are in neither `values` nor `canonical`.
    bool whole = true;
};

// Every line that can be read, as QSettings reads every line it can.
IniStore ParseIniStore(QByteArrayView bytes);

} // namespace platform
