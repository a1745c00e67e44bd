#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ProgramState;
class Prompter;
class QPushButton;
class QWidget;

// The document viewer of the launch window, reached with a right click on the About button
// and with F1: the one document of the game directory opens at once, several are offered in
// "Select File To View", none gives "No Document files found".
class DocumentViewer : public QObject {
    Q_OBJECT

  public:
    // `patchName` gives the current game directory (PatchName).
    DocumentViewer(QWidget* window, QPushButton* cmdAbout, const ProgramState& state,
                   Prompter& prompter, std::function<QString()> patchName);

    void ShowTextFile();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QPushButton* cmdAbout_;
    const ProgramState& state_;
    Prompter& prompter_;
    std::function<QString()> patchName_;
};
