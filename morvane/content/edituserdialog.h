#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class ProgramState;
class Prompter;

namespace Ui {
class frmEditUser;
}

// "Edit Custom Commands": edits its own copy of the custom commands; only OK hands the list
// back (commands()), Cancel and Escape leave the caller's list as it was.
class frmEditUser : public QDialog {
    Q_OBJECT

  public:
    frmEditUser(const QStringList& commands, const ProgramState& state, Prompter& prompter,
                QWidget* parent = nullptr);
    ~frmEditUser() override;

    static constexpr int MaxCommands = 21;

    QStringList commands() const;
    void reject() override;

    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdClearAll_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdOK_Click();
    void FollowSelection();

    std::unique_ptr<Ui::frmEditUser> ui_;
    const ProgramState& state_;
    Prompter& prompter_;
};
