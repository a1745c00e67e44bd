/*
 * Builds the launch window and wires its helper objects to the widgets of the generated form, with
 * lambdas back into the window for the game directory, settings snapshots and launching. Form_Load
 * runs the start-up under a cover frame and a busy pointer: it checks for Quake 2, loads settings,
 * config, address book and maps, and processes the command line. It then shows the window, or
 * closes at once for a hidden GoMode::Now start. A launch builds the command line from a snapshot
 * and starts Quake 2. Closing saves settings and the address book only once, guarded by ended_,
 * and emits programEnded with the exit code.
 */
#include "ui/frmmain.h"

#include "launch/commandline.h"
#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/fileops.h"
#include "platform/process.h"
#include "platform/winpath.h"
#include "ui/addressbookbutton.h"
#include "ui/configmenus.h"
#include "ui/deathmatchflags.h"
#include "ui/documentviewer.h"
#include "ui/editablecombo.h"
#include "ui/frmabout.h"
#include "ui/gamedirboxes.h"
#include "ui/hostandpassword.h"
#include "ui/insertcommandmenu.h"
#include "ui/insertmappopup.h"
#include "ui/joinstatustip.h"
#include "ui/launchmenus.h"
#include "ui/mapchooser.h"
#include "ui/mapfilebuttons.h"
#include "ui/modpages.h"
#include "ui/optionswindows.h"
#include "ui/profilecommands.h"
#include "ui/rightclickmenu.h"
#include "ui/serversettings.h"
#include "ui/storebinding.h"
#include "ui/windowbusy.h"

#include "ui_frmmain.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QScreen>

// Q_INIT_RESOURCE has to be invoked outside any namespace, hence this file-scope function. It
// registers the morvane resources that the window icon is loaded from.
static void InitResources() {
    Q_INIT_RESOURCE(morvane);
}

namespace {

// Date and time in the system locale's short format, used in the debug log's opening and closing
// lines.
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

    // held_ means the cursor is given back only once, even though the destructor calls Release
    // again. Qt keeps override cursors on a stack, so a second restore would pop an entry this
    // object never pushed.
    void Release() {
        if (held_) {
            held_ = false;
            QApplication::restoreOverrideCursor();
        }
    }

  private:
    bool held_ = true;
};

// Looks up widgets named name_0 to name_(N-1), for example chkDMFlag_0 to chkDMFlag_15 for N of
// 16. A name the form lacks leaves a null entry.
template <typename T, std::size_t N>
std::array<T*, N> FindIndexed(QWidget* owner, const char* name) {
    std::array<T*, N> controls{};
    for (std::size_t i = 0; i < N; ++i)
        controls[i] =
            owner->findChild<T*>(QLatin1String(name) + QLatin1Char('_') + QString::number(i));
    return controls;
}

} // namespace

frmMain::frmMain(ProgramState& program, Prompter& prompter, ServerStatusSources serverStatus,
                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      program_(program), prompter_(prompter), ui(new Ui::frmMain) {
    InitResources();
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/morvane/images/icon.png")));
    setFixedSize(424, 520);
    // fraCover hides the controls during start-up; it stays hidden until Form_Load raises it over
    // the whole window.
    ui->fraCover->hide();
    KeepTypedTextInEditableBoxes(this);
    // Helpers are created in dependency order: mapFiles_ and mapPopup_ take *maps_, and the
    // address book button and the JoinStatusTip share addressBook_.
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
    mapPopup_ = std::make_unique<InsertMapPopup>(ui->cmdInsertMap, ui->cboMapName, *maps_, program_,
                                                 patchName);
    const auto optHost = FindIndexed<QRadioButton, 2>(this, "optHost");
    addressBookButton_ = std::make_unique<AddressBookButton>(
        AddressBookButton::Controls{this, ui->cmdAddressBook, ui->cboHostName, optHost[1],
                                    ui->cmdRun_Quake},
        addressBook_, options_, program_, prompter_, [this] { cmdRun_Quake_Click(); },
        serverStatus.addressBook);
    if (serverStatus.hostBox) // the tool tip's part belongs to the host box
        new JoinStatusTip(ui->cboHostName, optHost[1], addressBook_, *serverStatus.hostBox);
    documents_ = new DocumentViewer(this, ui->cmdAbout, program_, prompter_, patchName);
    store_ = std::make_unique<StoreBinding>(*this, program_, prompter_);
    profiles_ = std::make_unique<ProfileCommands>(*this, *store_, program_, prompter_);
    optionsWindows_ = std::make_unique<OptionsWindows>(*this, program_, prompter_);
    configMenus_ = new ConfigMenus(ui->cmdEditConf, options_, prompter_, patchName);
    insertCommand_ = std::make_unique<InsertCommandMenu>(
        InsertCommandMenu::Controls{ui->cmdInsertCommand, ui->cboAddidCommand}, store_->userMenu(),
        program_, prompter_, [this] { return configMenus_->ConfigFileName(); }, patchName);
    // These callbacks reach deathmatchFlags_ and hostAndPassword_ through this, and those members
    // are created only below. The callbacks must therefore not be invoked before construction
    // finishes.
    serverSettings_ = std::make_unique<ServerSettings>(
        ServerSettings::Controls{.chkMPOptions = ui->chkMPOptions,
                                 .tabGameType = ui->tabGameType,
                                 .tabStandard = ui->tabStandard,
                                 .MPSetings = ui->MPSetings,
                                 .ServeTypeFrame = ui->ServeTypeFrame,
                                 .DedicatedServer = ui->DedicatedServer,
                                 .ListenServer = ui->ListenServer,
                                 .HostFrame = ui->HostFrame,
                                 .lblHostMessage = ui->lblHostMessage,
                                 .optHost = optHost,
                                 .PlayLabel = ui->PlayLabel,
                                 .txtMaxPlayers = ui->txtMaxPlayers,
                                 .MaxPlayScroll = ui->MaxPlayScroll,
                                 .FragLabel = ui->FragLabel,
                                 .txtFrag = ui->txtFrag,
                                 .FragScroll = ui->FragScroll,
                                 .TimeLabel = ui->TimeLabel,
                                 .txtTime = ui->txtTime,
                                 .TimeScroll = ui->TimeScroll,
                                 .cboHostName = ui->cboHostName,
                                 .cmdAddressBook = ui->cmdAddressBook,
                                 .cmdRun_Quake = ui->cmdRun_Quake,
                                 .mapControls = {ui->fraMapName, ui->cboMapName, ui->cmdRenameMap,
                                                 ui->cmdDeleteMap, ui->cmdInsertMap}},
        prompter_, [this](bool on) { deathmatchFlags_->EnableServerFlags(on); },
        [this](bool on) { hostAndPassword_->EnableForMultiPlayer(on); });
    hostAndPassword_ = std::make_unique<HostAndPassword>(
        HostAndPassword::Controls{ui->cboHostName, ui->cmdClearHost, ui->fraPassword,
                                  ui->chkPassword, ui->txtPassword, ui->lblPasswrdClick},
        prompter_);
    // FindIndexed fills the flag arrays by object name, so each array's size must match the number
    // of numbered boxes in the form.
    deathmatchFlags_ = std::make_unique<DeathmatchFlags>(
        DeathmatchFlags::Controls{
            .fraDeathmatchFlags = ui->fraDeathmatchFlags,
            .chkDMFlag = FindIndexed<QCheckBox, 16>(this, "chkDMFlag"),
            .chkExtraDMFlag = ui->chkExtraDMFlag,
            .txtExtraDMFlag = ui->txtExtraDMFlag,
            .fraArmourBackDMFlags = ui->fraArmourBackDMFlags,
            .chkArmourBackDMFlags = FindIndexed<QCheckBox, 3>(this, "chkArmourBackDMFlags"),
            .fraMADDMFlags = ui->fraMADDMFlags,
            .chkMADDMFlags = FindIndexed<QCheckBox, 5>(this, "chkMADDMFlags"),
            .chkMADCTFDMFlags = FindIndexed<QCheckBox, 4>(this, "chkMADCTFDMFlags"),
            .tabGameType = ui->tabGameType},
        prompter_, [this] { return snapshot(); });
    modPages_ = std::make_unique<ModPages>(
        ModPages::Controls{.cboArmourGame = ui->cboArmourGame,
                           .chkArmourGame = ui->chkArmourGame,
                           .chkArmourCapture = ui->chkArmourCapture,
                           .chkArmourArena = ui->chkArmourArena,
                           .txtArmourMaxTeamSize = ui->txtArmourMaxTeamSize,
                           .vsArmourMaxTeamSize = ui->vsArmourMaxTeamSize,
                           .txtArmourMaxNumTeams = ui->txtArmourMaxNumTeams,
                           .vsArmourMaxNumTeams = ui->vsArmourMaxNumTeams,
                           .txtMaxRunes = ui->txtMaxRunes,
                           .vsMaxRunes = ui->vsMaxRunes,
                           .cboMADGame = ui->cboMADGame,
                           .chkMADGame = ui->chkMADGame,
                           .chkMADCTF = ui->chkMADCTF,
                           .txtMAD_MOTD = ui->txtMAD_MOTD,
                           .cmdMAD_EditMOTD = ui->cmdMAD_EditMOTD,
                           .txtMAD_MapFile = ui->txtMAD_MapFile,
                           .cmdMAP_EditMaps = ui->cmdMAP_EditMaps,
                           .cboEntitiesGame = ui->cboEntitiesGame,
                           .chkEntitiesGame = ui->chkEntitiesGame,
                           .chkEntRandomMaps = ui->chkEntRandomMaps,
                           .txtEntMOTD = ui->txtEntMOTD,
                           .cmdEnt_EditMOTD = ui->cmdEnt_EditMOTD,
                           .txtEnt_MapsFile = ui->txtEnt_MapsFile,
                           .cmdEnt_EditMaps = ui->cmdEnt_EditMaps},
        prompter_, [this](bool ctf) { deathmatchFlags_->EnableMADCTFFlags(ctf); },
        [this] { deathmatchFlags_->RefreshDMFlags(); });
    // LaunchMenus reaches the window only through these callbacks: a snapshot, the command line,
    // the launch, a map refresh and the ended_ flag.
    launchMenus_ = std::make_unique<LaunchMenus>(
        LaunchMenus::Controls{this, ui->cmdRun_Quake, ui->cmdAdvancedOptions},
        LaunchMenus::Window{[this] { return snapshot(); }, [this] { return ComString(); },
                            [this](const QString& line) { RunQuake2(line); },
                            [this] { UpdateAllMaps(); }, [this] { return ended_; }},
        options_, program_, prompter_);
    rightClickMenu_ = std::make_unique<RightClickMenu>(
        this,
        QList<QWidget*>{this, ui->tabGameType, ui->tabGameType->tabBar(), ui->tabStandard,
                        ui->tabArmourBack, ui->tabMAD, ui->tabEntities, ui->MPSetings,
                        ui->HostFrame, ui->ServeTypeFrame, ui->fraDeathmatchFlags, ui->fraMADRule},
        RightClickMenu::Parts{*gameDirs_, *maps_, *optionsWindows_, *addressBookButton_,
                              *profiles_},
        program_, prompter_, patchName, [this] { close(); }, [this] { mnu_End(); });
    connectHandlers();
    watchFocusAndMouse();
    // The controls start with the values of a first start; a key absent from the settings
    // store leaves them so.
    apply(LaunchSettings());
}

frmMain::~frmMain() {
    delete ui;
}

bool frmMain::Form_Load() {
    // Any std::exception thrown during start-up shows an error message and ends the program with
    // exit code 1.
    try {
        program_.HiddenStart = false;
        // The /debug switch turns on logging before the first log line is written.
        program_.DebugMode = program_.SwitchPresent(QStringLiteral("/debug"));
        program_.DebugLog("Entering debug mode - " + AppTitle + " " + AppVersion + " - " + Now());
        ui->MaxPlayScroll->setMaximum(256);
        program_.LaunchAllowed = true;
        // A GoMode::Now start runs hidden: no splash, no config lookup, no address book, no game
        // directory or map refresh, and the window closes once start-up is done.
        if (program_.Go() == ProgramState::GoMode::Now) {
            program_.HiddenStart = true;
            program_.DebugLog(QStringLiteral("/go:now... hiding interface"));
        }
        if (!program_.HiddenStart) {
            splash_ = std::make_unique<frmAbout>(prompter_);
            splash_->ShowAsSplash();
        }

        setWindowTitle(AppTitle);
        // busy is a local of the try block, so it is destroyed before the catch handler runs.
        // Every early return and every exception therefore also gives the pointer back.
        StartUpPointer busy;
        // fraCover is sized to the whole window and raised above every other child, so the
        // controls stay covered while they are being filled.
        ui->fraCover->setGeometry(rect());
        ui->fraCover->raise();
        ui->fraCover->show();

        store_->CheckSettingsStore();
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
        // Each of the three fields is handled as if it had just lost focus, now that it holds its
        // loaded value.
        serverSettings_->txtMaxPlayers_LostFocus();
        serverSettings_->txtFrag_LostFocus();
        serverSettings_->txtTime_LostFocus();
        if (!program_.HiddenStart) {
            deathmatchFlags_->RefreshDMFlags();
            QCoreApplication::processEvents();
            UpdateAllMaps();
        }
        maps_->ReleaseToolTip();
        ProcessCommandLine();
        // If processing the command line ended the program, start-up stops here and returns false.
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
            // When FirstRun is 1, the welcome windows open before the main window is centred and
            // shown.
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
        // Setting ended_ here makes closeEvent skip Form_Unload later, so nothing is saved after a
        // failed start-up.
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
    // LaunchAllowed is reset before each attempt, so a refusal from an earlier attempt does not
    // carry over.
    program_.LaunchAllowed = true;
    if (!CheckOKRun() || !program_.LaunchAllowed) {
        // A hidden start has no window to return to, so a refused launch closes the program.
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
    // In debug mode the command line is shown instead of run, unless /forcerun is given; answering
    // Yes copies it to the clipboard.
    if (program_.DebugMode && !program_.SwitchPresent(QStringLiteral("/forcerun"))) {
        program_.DebugLog("Displaying command line (" + line + ")");
        if (prompter_.Message(Prompter::Icon::Information, QStringLiteral("Quake2 Command line"),
                              line + "\r\n\r\nCopy Command Line To Clipboard?",
                              Prompter::Buttons::YesNo) == Prompter::Answer::Yes)
            QGuiApplication::clipboard()->setText(line);
    } else {
        program_.DebugLog("Launching Quake2 with command line : " + line);
        RunQuake2(line);
        // RunQuake2 may already have closed the window (Close On Run), which sets ended_ through
        // closeEvent; nothing more is done then.
        if (ended_)
            return;
    }
    // A GoMode::Now start closes after the launch, and also after the debug display.
    if (program_.Go() == ProgramState::GoMode::Now)
        close();
}

void frmMain::RunQuake2(const QString& commandLine) {
    // An empty argument means the line is built now; if that build fails (nullopt), nothing is
    // launched.
    const std::optional<QString> line =
        commandLine.isEmpty() ? ComString() : std::optional<QString>(commandLine);
    if (!line)
        return;
    QCoreApplication::processEvents();
    WindowBusy busy(this);
    // autoexec.cfg is copied into the game directory before the start, so it is in place when
    // Quake 2 launches.
    CheckAutoExec();
    // /noquake skips the actual start but carries on as if it had succeeded, so the logging and
    // closing below still run.
    if (!program_.SwitchPresent(QStringLiteral("/noquake")) &&
        !platform::StartProcess(*line, platform::CurrentDirectory())) {
        prompter_.Message(Prompter::Icon::Critical,
                          QStringLiteral("An Unknown Error Ocoured Running Quake2!"),
                          QStringLiteral("An Unknown Error Ocoured!\r\n"));
        program_.DebugLog(QStringLiteral("#Unknown error running Quake2"));
        return;
    }
    program_.DebugLog(QStringLiteral("...Quake2 launched"));
    // Close On Run closes the window, which ends the program through closeEvent and Form_Unload.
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
    // The target is the game directory's autoexec.cfg, for example ctf\autoexec.cfg when the game
    // directory is ctf. An existing file is never overwritten, and nothing happens when baseq2 has
    // no autoexec.cfg to copy.
    const QString target = PatchName(snapshot()) + "\\autoexec.cfg";
    const QString source = QStringLiteral("baseq2\\autoexec.cfg");
    if (FileExists(target) || !FileExists(source))
        return;
    program_.DebugLog(QStringLiteral("\tno autoexec.cfg found, copying from baseq2"));
    platform::CopyFile(source, target, false);
}

std::optional<QString> frmMain::ComString() {
    LaunchSettings settings = snapshot();
    const std::optional<QString> line =
        ::ComString(settings, options_, addressBook_, QuakeDirectoryText(), program_, prompter_);
    // Building the line may reset the extra deathmatch value in the copied settings;
    // TakeExtraDMFlag writes that reset value back into its field.
    deathmatchFlags_->TakeExtraDMFlag(settings);
    return line;
}

void frmMain::CleanUpAfterLoad() {
    program_.DebugLog(QStringLiteral("Cleaning up settings..."));
    serverSettings_->CleanUpAfterLoad();
    // The password box's click handler runs on the loaded state, so the controls that depend on
    // the box match the loaded value.
    hostAndPassword_->chkPassword_Click();
    modPages_->EnableCTFFlags();
    // A game directory name that FileExists rejects is cleared from the box.
    if (!FileExists(ui->cboPatchName->currentText()))
        ui->cboPatchName->setEditText(QString());
    modPages_->CheckArmourLimits();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Every close, whether by the user or by code, runs Form_Unload at most once. The event is
    // always accepted, so a close is never refused.
    if (!ended_)
        Form_Unload();
    event->accept();
}

void frmMain::Form_Unload() {
    if (ended_)
        return;
    // ended_ is set first, so a close event dispatched by processEvents or during the saves does
    // not run the unload again.
    ended_ = true;
    QCoreApplication::processEvents();
    // With "Save Settings on Exit" off only that choice is stored.
    SaveStuff();
    SaveAddressBook();
    LogClosingLines();
    hide();
    // The exit code is 1 after a failed start-up; otherwise it is whatever exitCode_ already
    // holds.
    emit programEnded(exitCode_);
}

void frmMain::LogClosingLines() {
    const QString closing = "Closing Morvane - " + Now();
    program_.DebugLog(closing);
    // The rule under the line matches its length: a closing line of 30 characters gets 30 '='
    // signs.
    program_.DebugLog(QString(closing.size(), QLatin1Char('=')));
}

// Ends without SaveStuff, SaveAddressBook or the closing log lines. Because ended_ is set, any
// later closeEvent skips Form_Unload as well.
void frmMain::mnu_End() {
    ended_ = true;
    hide();
    emit programEnded(exitCode_);
}
