#pragma once

#include <QTemporaryDir>

// Points HOME, XDG_CONFIG_HOME and XDG_DATA_HOME at a temporary directory for the whole test
// run, so no test reads or writes the developer's own Pelm.ini. Removed when the run ends.
class IsolatedEnvironment {
  public:
    IsolatedEnvironment();
    QString home() const;

  private:
    QTemporaryDir root_;
};
