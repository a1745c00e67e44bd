/*
 * Redirects the XDG data and config homes and TMPDIR into a fresh temporary directory, and
 * restores them on destruction.
 */
#include "support/xdgscope.h"

#include <QDir>

XdgScope::XdgScope()
    : root_(QDir::tempPath() + "/xdg home XXXXXX"), oldData_(qgetenv("XDG_DATA_HOME")),
      oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldTemp_(qgetenv("TMPDIR")) {
    QDir(root()).mkpath("temp dir");
    qputenv("XDG_DATA_HOME", data().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config().toLocal8Bit());
    qputenv("TMPDIR", (root() + "/temp dir").toLocal8Bit());
}

XdgScope::~XdgScope() {
    qputenv("XDG_DATA_HOME", oldData_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    // A TMPDIR that was unset is unset again rather than left empty.
    if (oldTemp_.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp_);
}
