#include "ui/frmmain.h"

#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "persist/filetypesdialog.h"
#include "platform/fileops.h"
#include "platform/process.h"
#include "platform/winpath.h"
#include "ui/addressbookbutton.h"
#include "ui/configmenus.h"
#include "ui/documentviewer.h"
#include "ui/editablecombo.h"
#include "ui/frmabout.h"
#include "ui/gamedirboxes.h"
#include "ui/insertcommandmenu.h"
#include "ui/insertmappopup.h"
#include "ui/mapchooser.h"
#include "ui/mapfilebuttons.h"
#include "ui/modfilebuttons.h"
#include "ui/optionswindows.h"
#include "ui/profilecommands.h"
#include "ui/storebinding.h"
#include "ui/upsidedownscrollbar.h"
#include "ui/windowbusy.h"

#include "ui_frmmain.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QScreen>

static void InitResources() {
    Q_INIT_RESOURCE(morvane);
}

namespace {

QString Now() {
    return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// The busy pointer of the start-up, given back once the window is ready (NormalForm) and on
// every other way out of the start-up: a cancelled search for Quake 2, a launch that ended
// the program, an error.
class StartUpPointer {
  public:
    StartUpPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~StartUpPointer() { Release(); }
    StartUpPointer(const StartUpPointer&) = delete;
    StartUpPointer& operator=(const StartUpPointer&) = delete;

    void Release() {
        if (held_) {
            held_ = false;
            QApplication::restoreOverrideCursor();
        }
    }

  private:
    bool held_ = true;
};

template <typename T, std::size_t N>
void FindIndexed(QWidget* owner, std::array<T*, N>& controls, const QString& name) {
    for (std::size_t i = 0; i < N; ++i)
        controls[i] = owner->findChild<T*>(name + QLatin1Char('_') + QString::number(i));
}

} // namespace

frmMain::frmMain(ProgramState& program, Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      program_(program), prompter_(prompter), ui(new Ui::frmMain) {
    InitResources();
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/morvane/images/icon.png")));
    setFixedSize(424, 520);
    FindIndexed(this, chkDMFlag, QStringLiteral("chkDMFlag"));
    FindIndexed(this, optHost, QStringLiteral("optHost"));
    FindIndexed(this, chkArmourBackDMFlags, QStringLiteral("chkArmourBackDMFlags"));
    FindIndexed(this, chkMADDMFlags, QStringLiteral("chkMADDMFlags"));
    FindIndexed(this, chkMADCTFDMFlags, QStringLiteral("chkMADCTFDMFlags"));
    ui->fraCover->hide();
    KeepTypedTextInEditableBoxes(this);
    maps_ =
        std::make_unique<MapChooser>(ui->cboMapName, ui->fraMapName, program_, options_,
                                     [this] { return PatchName(ui->cboPatchName->currentText()); });
    gameDirs_ = std::make_unique<GameDirBoxes>(
        ui->cboPatchName, QList<QComboBox*>{ui->cboArmourGame, ui->cboMADGame, ui->cboEntitiesGame},
        program_);
    const auto patchName = [this] { return PatchName(ui->cboPatchName->currentText()); };
    mapFiles_ = std::make_unique<MapFileButtons>(
        MapFileButtons::Controls{this, ui->cmdRenameMap, ui->cmdDeleteMap, ui->cboMapName}, *maps_,
        options_, program_, prompter_, patchName);
    mapPopup_ =
        std::make_unique<InsertMapPopup>(ui->cmdInsertMap, ui->cboMapName, *maps_, patchName);
    addressBookButton_ = std::make_unique<AddressBookButton>(
        AddressBookButton::Controls{this, ui->cmdAddressBook, ui->cboHostName, optHost[1],
                                    ui->cmdRun_Quake},
        addressBook_, options_, program_, prompter_, [this] { cmdRun_Quake_Click(); });
    documents_ = new DocumentViewer(this, ui->cmdAbout, program_, prompter_, patchName);
    ConnectModFileButtons({ui->cmdMAP_EditMaps, ui->cmdMAD_EditMOTD, ui->cmdEnt_EditMaps,
                           ui->cmdEnt_EditMOTD, ui->txtMAD_MapFile, ui->txtMAD_MOTD,
                           ui->txtEnt_MapsFile, ui->txtEntMOTD, ui->cboMADGame,
                           ui->cboEntitiesGame});
    store_ = std::make_unique<StoreBinding>(*this, program_, prompter_);
    profiles_ = std::make_unique<ProfileCommands>(*this, *store_, program_, prompter_);
    optionsWindows_ = std::make_unique<OptionsWindows>(*this, program_, prompter_);
    configMenus_ = new ConfigMenus(ui->cmdEditConf, options_, prompter_, patchName);
    insertCommand_ = std::make_unique<InsertCommandMenu>(
        InsertCommandMenu::Controls{ui->cmdInsertCommand, ui->cboAddidCommand}, store_->userMenu(),
        program_, prompter_, [this] { return configMenus_->ConfigFileName(); }, patchName);
    for (QScrollBar* bar : {ui->MaxPlayScroll, ui->FragScroll, ui->TimeScroll,
                            ui->vsArmourMaxTeamSize, ui->vsArmourMaxNumTeams, ui->vsMaxRunes})
        UpsideDown::Apply(bar);
    connectHandlers();
    connectFlagHandlers();
    watchFocusAndMouse();
    // The controls start with the values of a first start; a key absent from the settings
    // store leaves them so.
    apply(LaunchSettings());
}

frmMain::~frmMain() {
    delete ui;
}

bool frmMain::Form_Load() {
    try {
        program_.HiddenStart = false;
        program_.DebugMode = program_.SwitchPresent(QStringLiteral("/debug"));
        program_.DebugLog("Entering debug mode - " + AppTitle + " " + AppVersion + " - " + Now());
        ui->MaxPlayScroll->setMaximum(256);
        program_.LaunchAllowed = true;
        if (program_.Go() == ProgramState::GoMode::Now) {
            program_.HiddenStart = true;
            program_.DebugLog(QStringLiteral("/go:now... hiding interface"));
        }
        if (!program_.HiddenStart) {
            splash_ = std::make_unique<frmAbout>(prompter_);
            splash_->ShowAsSplash();
        }

        setWindowTitle(AppTitle);
        StartUpPointer busy;
        ui->fraCover->setGeometry(rect());
        ui->fraCover->raise();
        ui->fraCover->show();

        if (!CheckForQuake())
            return false;
        if (!program_.HiddenStart) {
            program_.DebugLog(QStringLiteral("setting up edit config menu"));
            FindConf();
        }
        maps_->HoldToolTip();
        LoadStuff();
        if (!program_.HiddenStart) {
            LoadAddressBook();
            FindPatch();
        }
        txtMaxPlayers_LostFocus();
        txtFrag_LostFocus();
        txtTime_LostFocus();
        if (!program_.HiddenStart) {
            RefreshDMFlags();
            QCoreApplication::processEvents();
            UpdateAllMaps();
        }
        maps_->ReleaseToolTip();
        ProcessCommandLine();
        if (ended_) {
            splash_.reset();
            QApplication::restoreOverrideCursor();
            return false;
        }
        CheckPreviousVersion();
        CleanUpAfterLoad();
        NormalForm();
        busy.Release();
        if (!program_.HiddenStart) {
            splash_.reset();
            if (options_.FirstRun == 1) {
                program_.DebugLog(QStringLiteral("first run of Morvane, showing welcome window"));
                ShowFirstRunWindows();
            }
            if (QScreen* screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
            show();
            ui->cmdRun_Quake->setFocus();
        }
        // A hidden start that is still running here has nothing left to show or wait for.
        if (program_.HiddenStart && !ended_)
            close();
        return !ended_;
    } catch (const std::exception&) {
        prompter_.Message(Prompter::Icon::Critical, QStringLiteral("Error Starting Morvane"),
                          QStringLiteral("Error Starting Morvane\r\n"
                                         "Unable to determin the cause of this problem\r\n"
                                         "morvane-maintainers@users.noreply.example"));
        ended_ = true;
        exitCode_ = 1;
        return false;
    }
}

void frmMain::cmdAbout_Click() {
    frmAbout about(prompter_, this);
    about.exec();
}

// The start-up gives the busy pointer back right after this.
void frmMain::NormalForm() {
    program_.DebugLog(QStringLiteral("Displaying main Morvane window"));
    ui->fraCover->hide();
}

void frmMain::FindConf() {
    configMenus_->FindConf();
}

void frmMain::cmdRun_Quake_Click() {
    program_.LaunchAllowed = true;
    if (!CheckOKRun() || !program_.LaunchAllowed) {
        if (program_.HiddenStart)
            close();
        return;
    }
    WindowBusy busy(this);
    const std::optional<QString> built = ComString();
    if (!built) {
        if (program_.HiddenStart)
            close();
        return;
    }
    const QString& line = *built;
    if (program_.DebugMode && !program_.SwitchPresent(QStringLiteral("/forcerun"))) {
        program_.DebugLog("Displaying command line (" + line + ")");
        if (prompter_.Message(Prompter::Icon::Information, QStringLiteral("Quake2 Command line"),
                              line + "\r\n\r\nCopy Command Line To Clipboard?",
                              Prompter::Buttons::YesNo) == Prompter::Answer::Yes)
            QGuiApplication::clipboard()->setText(line);
    } else {
        program_.DebugLog("Launching Quake2 with command line : " + line);
        RunQuake2(line);
        if (ended_)
            return;
    }
    if (program_.Go() == ProgramState::GoMode::Now)
        close();
}

void frmMain::RunQuake2(const QString& commandLine) {
    const std::optional<QString> line =
        commandLine.isEmpty() ? ComString() : std::optional<QString>(commandLine);
    if (!line)
        return;
    QCoreApplication::processEvents();
    WindowBusy busy(this);
    CheckAutoExec();
    if (!program_.SwitchPresent(QStringLiteral("/noquake")) &&
        !platform::StartProcess(*line, platform::CurrentDirectory())) {
        prompter_.Message(Prompter::Icon::Critical,
                          QStringLiteral("An Unknown Error Ocoured Running Quake2!"),
                          QStringLiteral("An Unknown Error Ocoured!\r\n"));
        program_.DebugLog(QStringLiteral("#Unknown error running Quake2"));
        return;
    }
    program_.DebugLog(QStringLiteral("...Quake2 launched"));
    if (ui->chkCloseOnRun->isChecked()) {
        close();
        return;
    }
    if (program_.Go() == ProgramState::GoMode::Now &&
        program_.SwitchPresent(QStringLiteral("/end")))
        close();
}

void frmMain::CheckAutoExec() {
    if (!options_.AutoCreateAutoexec)
        return;
    program_.DebugLog(QStringLiteral("\tAutoCreate autoexec.cfg is enabled, checking for "
                                     "autoexec.cfg..."));
    const QString target = PatchName(snapshot()) + "\\autoexec.cfg";
    const QString source = QStringLiteral("baseq2\\autoexec.cfg");
    if (FileExists(target) || !FileExists(source))
        return;
    program_.DebugLog(QStringLiteral("\tno autoexec.cfg found, copying from baseq2"));
    platform::CopyFile(source, target, false);
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (!ended_)
        Form_Unload();
    event->accept();
}

void frmMain::Form_Unload() {
    if (ended_)
        return;
    ended_ = true;
    QCoreApplication::processEvents();
    // With "Save Settings on Exit" off only that choice is stored.
    SaveStuff();
    SaveAddressBook();
    LogClosingLines();
    hide();
    emit programEnded(exitCode_);
}

void frmMain::LogClosingLines() {
    const QString closing = "Closing Morvane - " + Now();
    program_.DebugLog(closing);
    program_.DebugLog(QString(closing.size(), QLatin1Char('=')));
}

void frmMain::mnu_End() {
    ended_ = true;
    hide();
    emit programEnded(exitCode_);
}

std::unique_ptr<QMenu> frmMain::BuildRightClickMenu() {
    const QString patch = PatchName(snapshot());
    const bool isBase = patch.compare(QStringLiteral("baseq2"), Qt::CaseInsensitive) == 0;
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("mnuRMB"));
    QAction* openDir = menu->addAction("Open '" + patch + "' Directory");
    openDir->setObjectName(QStringLiteral("mnuRMB_OpenDir"));
    openDir->setVisible(!isBase);
    connect(openDir, &QAction::triggered, this, [this, patch] {
        if (ShellOpen(patch) <= 32)
            prompter_.Message(Prompter::Icon::Information, QStringLiteral("Cant Open Game Dir!"),
                              "Unables to open the directory '" + patch + "'");
    });
    QAction* openBase = menu->addAction(QStringLiteral("Open 'baseq2' Directory"));
    openBase->setObjectName(QStringLiteral("mnuRMB_OpenBaseDir"));
    connect(openBase, &QAction::triggered, this, [this] {
        if (ShellOpen(QStringLiteral("baseq2")) <= 32)
            prompter_.Message(Prompter::Icon::Information, QStringLiteral("Cant Open baseq2 Dir!"),
                              QStringLiteral("Unables to open the 'baseq2' directory"));
    });
    menu->addSeparator();
    QMenu* refresh = menu->addMenu(QStringLiteral("Refresh/Display"));
    QAction* mods = refresh->addAction(QStringLiteral("Mods List"));
    mods->setObjectName(QStringLiteral("mnuRMB_Refresh_Patch"));
    connect(mods, &QAction::triggered, this, [this] { gameDirs_->mnuRMB_Refresh_Patch_Click(); });
    QAction* allMaps = refresh->addAction(QStringLiteral("All Maps"));
    allMaps->setObjectName(QStringLiteral("mnuRMB_RefreshAllMaps"));
    allMaps->setVisible(!isBase);
    connect(allMaps, &QAction::triggered, this, [this] { maps_->UpdateAllMaps(); });
    QAction* baseMaps = refresh->addAction(QStringLiteral("Maps in 'baseq2'"));
    baseMaps->setObjectName(QStringLiteral("mnuRMB_RefreshMaps"));
    connect(baseMaps, &QAction::triggered, this, [this] { maps_->mnuRMB_RefreshMaps_Click(); });
    QAction* patchMaps = refresh->addAction("Maps in '" + patch + "'");
    patchMaps->setObjectName(QStringLiteral("mnuRMB_RefreshPatchMaps"));
    patchMaps->setVisible(!isBase);
    connect(patchMaps, &QAction::triggered, this,
            [this] { maps_->mnuRMB_RefreshPatchMaps_Click(); });
    menu->addSeparator();
    QAction* options = menu->addAction(QStringLiteral("&Options..."));
    options->setObjectName(QStringLiteral("mnuRMBOptions"));
    connect(options, &QAction::triggered, this, [this] { optionsWindows_->ShowOptions(); });
    QAction* addressBook = menu->addAction(QStringLiteral("&Address Book..."));
    addressBook->setObjectName(QStringLiteral("mnuRMBAddressBook"));
    connect(addressBook, &QAction::triggered, this,
            [this] { addressBookButton_->GoAddressBook(); });
    QAction* associations = menu->addAction(QStringLiteral("File Associations..."));
    associations->setObjectName(QStringLiteral("mnuAssociations"));
    connect(associations, &QAction::triggered, this, &frmMain::mnuAssociations_Click);
    menu->addSeparator();
    QAction* loadProfile = menu->addAction(QStringLiteral("&Load Profile..."));
    loadProfile->setObjectName(QStringLiteral("mnu_Settings_Load"));
    connect(loadProfile, &QAction::triggered, this, [this] { profiles_->LoadFromFile(); });
    QAction* saveProfile = menu->addAction(QStringLiteral("&Save Profile..."));
    saveProfile->setObjectName(QStringLiteral("mnu_Settings_Save"));
    connect(saveProfile, &QAction::triggered, this, [this] { profiles_->SaveToFile(); });
    menu->addSeparator();
    QAction* exit = menu->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnu_Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QAction* end = menu->addAction(QStringLiteral("&Exit Without Saving"));
    end->setObjectName(QStringLiteral("mnu_End"));
    connect(end, &QAction::triggered, this, &frmMain::mnu_End);
    return menu;
}

void frmMain::mnuAssociations_Click() {
    frmFileTypes(program_, prompter_, this).exec();
}

void frmMain::ShowRightClickMenu(const QPoint& globalPos) {
    BuildRightClickMenu()->exec(globalPos);
}
