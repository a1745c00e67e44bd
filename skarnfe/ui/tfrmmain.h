#pragma once

#include "launch/runsettings.h"
#include "platform/executefile.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

namespace Ui {
class TfrmMain;
}
class ErrorDisplay;
class QMenu;
class TAboutBox;
class TAutoPropertiesStore;

// The front end's window: eight named pages of Quake 1 settings, the enabling rules between
// them, the map choice, the tool bar with Run, About and Exit, and the property store AutoPS
// that keeps every setting in Pelm.ini. Closing it ends the program.
class TfrmMain : public QMainWindow {
    Q_OBJECT

  public:
    using FileExecutor = std::function<void(const QString& fileName, const QString& parameters,
                                            const QString& directory, int showCode)>;

    // `frontEndDirectory` is where Skarn.bat is written and the games are started; errors go
    // to `errors`; `executeFile` opens the batch file.
    TfrmMain(const QString& frontEndDirectory, ErrorDisplay& errors,
             FileExecutor executeFile = platform::ExecuteFile, QWidget* parent = nullptr);
    ~TfrmMain() override;

    TAutoPropertiesStore& Store() { return *AutoPS; }
    QMenu* PopupMenu1() const { return popupMenu1_; }
    QMenu* PopupRes() const { return popupRes_; }
    TAboutBox* AboutBox() const { return aboutBox_; }
    QTimer& TimerSplash() { return timerSplash_; }

    // The settings the Run action reads, taken from the controls.
    RunSettings Snapshot() const;

    // The Run action: writes Skarn.bat, saves, starts the batch file and closes the window. A
    // batch file that cannot be written stops it; settings that cannot be saved are reported
    // and it goes on.
    void Win95SpeedButton3Click();
    // Exit: saves, then closes; a failed save is reported and the window closes all the same.
    void Win95SpeedButton4Click();

  signals:
    // The window has closed; the program ends.
    void Closed();
    // The window has become the active window.
    void Activated();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void SetPictures();
    void ConfigureStore();
    void ConnectHandlers();
    void FormCreate();
    void FormShow();
    void ShowPage(const QString& name);
    void ShowPageFromMenu(int position);
    void ShowAbout();
    void ShowError(const QString& message);

    void CheckBox10Click(bool checked);
    void NetworkProtocolEnter(QObject* box);
    void CheckBox16Click(bool checked);
    void CheckBox21Click(bool checked);
    void SetModeButtonsEnabled(bool enabled);
    void SetVideoControlsEnabled(bool enabled);
    void SetGLQuakeOptionsEnabled(bool enabled);
    void ComboBox2Change(const QString& text);
    void ComboBox3Change(const QString& text);
    void timerSplashTimer();

    std::unique_ptr<Ui::TfrmMain> ui;
    TAutoPropertiesStore* AutoPS;
    QString frontEndDirectory_;
    ErrorDisplay& errors_;
    FileExecutor executeFile_;
    QMenu* popupMenu1_ = nullptr;
    QMenu* popupRes_ = nullptr;
    QMenu* popupBPP_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    QTimer timerSplash_;
};
