#pragma once

#include "platform/fileassociations.h"

#include <QDialog>

#include <memory>

class ProgramState;
class Prompter;

namespace Ui {
class frmFileTypes;
}

// "Morvane File Types": asks which file types to register with the desktop (maps, demos,
// cinematics, profiles; all ticked on every opening) and how a map run from the file manager
// behaves. OK registers the ticked types, removes the current user's registration of the
// unticked ones, updates the desktop's databases once (under the busy pointer), reads the
// registration back and closes; Cancel closes without writing. What could not be written or
// is not in place afterwards is reported in a box.
class frmFileTypes : public QDialog {
    Q_OBJECT

  public:
    // `program` is the executable the types point at; `tools` the desktop helpers to use.
    frmFileTypes(const ProgramState& state, Prompter& prompter, QWidget* parent = nullptr,
                 QString program = QString(),
                 platform::AssociationTools tools = platform::AssociationTools::Find());
    ~frmFileTypes() override;

    Ui::frmFileTypes* form() const { return ui_.get(); }

  private:
    void cmdAssociate_Click();

    std::unique_ptr<Ui::frmFileTypes> ui_;
    const ProgramState& state_;
    Prompter& prompter_;
    QString program_;
    platform::AssociationTools tools_;
};
