#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class ProgramState;
class Prompter;

namespace Ui {
class frmSelectTextFile;
}

// "Select File To View": the documents of the game directory; "Display" (Enter) or a double
// click opens the selected one and the window stays open; "Close" (Escape) closes it.
class frmSelectTextFile : public QDialog {
    Q_OBJECT

  public:
    frmSelectTextFile(const QString& patchName, const QStringList& entries,
                      const ProgramState& state, Prompter& prompter, QWidget* parent = nullptr);
    ~frmSelectTextFile() override;

    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FollowSelection();
    void ShowTextFile();

    std::unique_ptr<Ui::frmSelectTextFile> ui_;
    QString patchName_;
    const ProgramState& state_;
    Prompter& prompter_;
};
