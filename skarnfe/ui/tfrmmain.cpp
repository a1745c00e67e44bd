/*
 * Runs the front end's main window. An auto-properties store saves the form's controls to the
 * settings section of Pelm.ini and restores them. Check boxes enable and disable the controls that
 * depend on them, the map lists fill in the chosen map, and the play button writes a batch file
 * from a snapshot of the controls and runs it. The constructor builds the menus, connects the
 * handlers and loads the store. Each show the program asks for restores the settings, brings the
 * enabled states in line with them, and keeps the window minimized until a two-second timer brings
 * it up. Closing, Win95SpeedButton3 and Win95SpeedButton4 save the settings and report failures
 * through the injected error display.
 */
#include "ui/tfrmmain.h"

#include "launch/batchfile.h"
#include "launch/commandline.h"
#include "launch/maptable.h"
#include "persist/autopropertiesstore.h"
#include "platform/errordisplay.h"
#include "platform/frontenderror.h"
#include "ui/classicmetricsstyle.h"
#include "ui/taboutbox.h"
#include "ui_frmmain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

namespace {

// The client area that the window's fixed outer size of 317 by 264 leaves inside a Windows
// frame; the frame itself belongs to the window manager.
constexpr QSize ClientSize(309, 237);

// Object names of Notebook1's pages, indexed by menu positions 0 to 7, which follow ComboBox1's
// item order; ShowPage finds the pages by these names.
const char* const PageNames[] = {"General", "Multiplayer", "Map",      "Network",
                                 "Memory",  "GLQuake",     "WinQuake", "Extra"};

} // namespace

// BuildMenus must run before ConnectHandlers, whose speed-button handlers capture popupRes_ and
// popupBPP_ by value. The map lists are filled before FormCreate selects their first items, and
// the store is set up fully before its Loaded step.
TfrmMain::TfrmMain(const QString& frontEndDirectory, ErrorDisplay& errors, FileExecutor executeFile,
                   QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmMain>()),
      frontEndDirectory_(frontEndDirectory), errors_(errors), executeFile_(std::move(executeFile)) {
    // Registers the resources that hold the pictures SetPictures loads.
    Q_INIT_RESOURCE(skarnfe);
    ui->setupUi(this);
    // The flags leave out the maximize button; changeEvent also undoes a maximize that comes
    // another way.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    // Centers the window in the primary screen's free area. With 1920 by 1040 free, the area's
    // center is (959, 519) and the client rect's center is (154, 118), so the window moves to
    // (805, 401).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui->StatusBar->setFixedHeight(22);
    // The lowered bevel of the classic status panel.
    ui->StatusBar->setStyleSheet("#StatusBar { border: 1px solid; border-color: palette(dark) "
                                 "palette(light) palette(light) palette(dark); }");
    // One style object serves every check box and radio button; setStyle does not take ownership,
    // so the window is its parent and deletes it.
    auto* classic = new ClassicMetricsStyle;
    classic->setParent(this);
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            button->setStyle(classic);
    }
    // Right-clicks emit customContextMenuRequested, which BuildMenus connects to PopupMenu1.
    setContextMenuPolicy(Qt::CustomContextMenu);
    SetPictures();
    BuildMenus();
    // Each list's item index equals its map's row in the table, and ComboBox2Change and
    // ComboBox3Change look maps up by that index.
    for (const MapRow& row : OriginalQuakeMaps())
        ui->ComboBox2->addItem(row.title);
    for (const MapRow& row : SkarnMaps())
        ui->ComboBox3->addItem(row.title);
    // Without a completer, typed text is not completed to a title, so it picks a map only when it
    // equals a title exactly.
    ui->ComboBox2->setCompleter(nullptr);
    ui->ComboBox3->setCompleter(nullptr);
    // Builds the letter buttons now that setupUi has made the panel.
    ui->AlphaPanel1->Loaded();
    ConnectHandlers();
    // The store is created, then given its file, section, error display, child order and items,
    // and only after that told it is loaded.
    AutoPS = new TAutoPropertiesStore(this);
    ConfigureStore();
    AutoPS->Loaded();
    FormCreate();
    // Made once and reused by every ShowAbout.
    aboutBox_ = new TAboutBox(this);
}

// The body runs before QObject deletes the children, so the store is told while the form's
// controls still exist.
TfrmMain::~TfrmMain() {
    AutoPS->OwnerDestroying();
}

// Each speed button gets a normal and a grey picture; buttons 5 and 6 share the hand.
void TfrmMain::SetPictures() {
    ui->Win95SpeedButton3->setGlyph(":/skarnfe/pictures/play.svg",
                                    ":/skarnfe/pictures/play-grey.svg");
    ui->Win95SpeedButton2->setGlyph(":/skarnfe/pictures/bulb.svg",
                                    ":/skarnfe/pictures/bulb-grey.svg");
    ui->Win95SpeedButton4->setGlyph(":/skarnfe/pictures/door.svg",
                                    ":/skarnfe/pictures/door-grey.svg");
    ui->Win95SpeedButton5->setGlyph(":/skarnfe/pictures/hand.svg",
                                    ":/skarnfe/pictures/hand-grey.svg");
    ui->Win95SpeedButton6->setGlyph(":/skarnfe/pictures/hand.svg",
                                    ":/skarnfe/pictures/hand-grey.svg");
}

void TfrmMain::BuildMenus() {
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName("PopupMenu1");
    // Pairs of object name and caption, where & marks the access key.
    const std::pair<const char*, const char*> pageItems[] = {
        {"General", "&General"},    {"Multiplayer1", "&Multiplayer"},
        {"Map1", "M&ap"},           {"Network1", "&Network"},
        {"Memory1", "Memor&y"},     {"GLQuake1", "G&LQuake"},
        {"WinQuake1", "&WinQuake"}, {"Extra1", "&Extra"},
    };
    // The menu lists the pages in the chooser's order.
    for (int position = 0; position < 8; ++position) {
        QAction* action = popupMenu1_->addAction(pageItems[position].second);
        action->setObjectName(pageItems[position].first);
        // Each action shows its page and moves ComboBox1 to the same position.
        connect(action, &QAction::triggered, this,
                [this, position] { ShowPageFromMenu(position); });
    }
    popupMenu1_->addSeparator();
    QAction* about = popupMenu1_->addAction("&About");
    about->setObjectName("About1");
    connect(about, &QAction::triggered, this, &TfrmMain::ShowAbout);
    QAction* exit = popupMenu1_->addAction("E&xit");
    exit->setObjectName("Exit1");
    // Exit goes through close(), so closeEvent saves the settings.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popupMenu1_->popup(mapToGlobal(pos)); });

    popupRes_ = new QMenu(this);
    popupRes_->setObjectName("popupRes");
    const std::pair<int, int> resolutions[] = {{400, 300},  {512, 384},  {640, 480},  {800, 600},
                                               {1024, 768}, {1152, 864}, {1280, 1024}};
    for (const auto& [width, height] : resolutions) {
        // Captions such as "640x480"; choosing one writes the width into IntEdit11 and the height
        // into IntEdit12.
        QAction* action = popupRes_->addAction(QString("%1x%2").arg(width).arg(height));
        // Object names end in 1, as in N640x4801.
        action->setObjectName(QString("N%1x%2%3").arg(width).arg(height).arg(1));
        connect(action, &QAction::triggered, this, [this, width, height] {
            ui->IntEdit11->setText(QString::number(width));
            ui->IntEdit12->setText(QString::number(height));
        });
    }
    popupBPP_ = new QMenu(this);
    popupBPP_->setObjectName("popupBPP");
    const std::pair<const char*, const char*> depths[] = {
        {"N11", "16"}, {"N241", "24"}, {"N321", "32"}};
    // Each depth action writes its caption, 16, 24 or 32, into IntEdit13.
    for (const auto& [name, bits] : depths) {
        QAction* action = popupBPP_->addAction(bits);
        action->setObjectName(name);
        const QString value = bits;
        connect(action, &QAction::triggered, this,
                [this, value] { ui->IntEdit13->setText(value); });
    }
}

// The store keeps the listed controls in the settings section of Pelm.ini and reports failures
// through the window's error display.
void TfrmMain::ConfigureStore() {
    AutoPS->setObjectName("AutoPS");
    AutoPS->setActive(true);
    AutoPS->setIniFileName("Pelm.ini");
    AutoPS->setIniSection("settings");
    AutoPS->setErrorDisplay(&errors_);
    // A stacked widget lowers every page it adds, so its children run backwards and change
    // with the current page; its pages are written in page order.
    AutoPS->setGetChildren([this](const QObject* object) {
        // Every object except Notebook1 lists its children as Qt keeps them.
        if (object != ui->Notebook1)
            return object->children();
        QObjectList pages;
        for (int i = 0; i < ui->Notebook1->count(); ++i)
            pages.append(ui->Notebook1->widget(i));
        return pages;
    });
    const QStringList checked{"Checked"};
    const QStringList text{"Text"};
    auto add = [this](QObject* component, const QStringList& props) {
        AutoPS->AddItem(component, props);
    };
    // Check boxes and radio buttons store Checked, edits store Text, and the map label stores
    // Caption.
    for (QObject* box :
         {ui->CheckBox1,  ui->CheckBox10, ui->CheckBox11, ui->CheckBox12, ui->CheckBox13,
          ui->CheckBox14, ui->CheckBox15, ui->CheckBox16, ui->CheckBox17, ui->CheckBox18,
          ui->CheckBox19, ui->CheckBox2,  ui->CheckBox20, ui->CheckBox21, ui->CheckBox22,
          ui->CheckBox23, ui->CheckBox3,  ui->CheckBox4,  ui->CheckBox5,  ui->CheckBox6,
          ui->CheckBox7,  ui->CheckBox8,  ui->CheckBox9})
        add(box, checked);
    for (QObject* edit : {ui->Edit1, ui->Edit2, ui->editExtra})
        add(edit, text);
    for (QObject* edit : {ui->IntEdit1, ui->IntEdit10, ui->IntEdit11, ui->IntEdit12, ui->IntEdit13,
                          ui->IntEdit14, ui->IntEdit2, ui->IntEdit3, ui->IntEdit4, ui->IntEdit5,
                          ui->IntEdit6, ui->IntEdit7, ui->IntEdit8, ui->IntEdit9})
        add(edit, text);
    for (QObject* radio :
         {ui->RadioButton1, ui->RadioButton10, ui->RadioButton11, ui->RadioButton12,
          ui->RadioButton13, ui->RadioButton14, ui->RadioButton15, ui->RadioButton2,
          ui->RadioButton3, ui->RadioButton4, ui->RadioButton5, ui->RadioButton6, ui->RadioButton7,
          ui->RadioButton8, ui->RadioButton9})
        add(radio, checked);
    add(ui->editChosenMap, text);
    // lblMapName holds the chosen map's file name, which Snapshot passes on to the batch line, so
    // its caption is stored too.
    add(ui->lblMapName, {"Caption"});
}

// toggled fires only when a state changes, so FormShow sets these enabled states again from the
// restored values.
void TfrmMain::ConnectHandlers() {
    const std::pair<QCheckBox*, QWidget*> valueBoxes[] = {
        {ui->CheckBox1, ui->IntEdit5},   {ui->CheckBox2, ui->IntEdit6},
        {ui->CheckBox3, ui->IntEdit7},   {ui->CheckBox4, ui->IntEdit8},
        {ui->CheckBox14, ui->IntEdit9},  {ui->CheckBox15, ui->Edit2},
        {ui->CheckBox23, ui->IntEdit14},
    };
    // Each check box enables its own value field; for example, CheckBox1 enables IntEdit5.
    for (const auto& [box, value] : valueBoxes)
        connect(box, &QCheckBox::toggled, value, &QWidget::setEnabled);
    // CheckBox17 enables RadioButton5 to 7 and IntEdit10.
    connect(ui->CheckBox17, &QCheckBox::toggled, this, [this](bool checked) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->RadioButton5, ui->RadioButton6,
                                                          ui->RadioButton7, ui->IntEdit10})
            w->setEnabled(checked);
    });
    // Here CheckBox18 alone drives the video controls; FormShow also requires CheckBox21.
    connect(ui->CheckBox18, &QCheckBox::toggled, this, &TfrmMain::SetVideoControlsEnabled);
    connect(ui->CheckBox10, &QCheckBox::toggled, this, &TfrmMain::CheckBox10Click);
    connect(ui->CheckBox16, &QCheckBox::toggled, this, &TfrmMain::CheckBox16Click);
    connect(ui->CheckBox21, &QCheckBox::toggled, this, &TfrmMain::CheckBox21Click);
    // Only these three boxes get the filter, so eventFilter sees focus only from them, and
    // NetworkProtocolEnter may treat its argument as a check box.
    for (QCheckBox* box : {ui->CheckBox11, ui->CheckBox12, ui->CheckBox13})
        box->installEventFilter(this);
    // The two radio buttons decide which map list can be used; the toggle to unselected is ignored
    // because the other button's handler runs then.
    connect(ui->RadioButton14, &QRadioButton::toggled, this, [this](bool selected) {
        if (!selected)
            return;
        ui->ComboBox2->setEnabled(true);
        ui->ComboBox3->setEnabled(false);
    });
    connect(ui->RadioButton15, &QRadioButton::toggled, this, [this](bool selected) {
        if (!selected)
            return;
        ui->ComboBox3->setEnabled(true);
        ui->ComboBox2->setEnabled(false);
    });
    // ShowPage looks the page up by the item's text, so each item text must name a page.
    connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int index) { ShowPage(ui->ComboBox1->itemText(index)); });
    connect(ui->Win95SpeedButton3, &QToolButton::clicked, this, &TfrmMain::Win95SpeedButton3Click);
    connect(ui->Win95SpeedButton2, &QToolButton::clicked, this, &TfrmMain::ShowAbout);
    connect(ui->Win95SpeedButton4, &QToolButton::clicked, this, &TfrmMain::Win95SpeedButton4Click);
    const std::pair<QToolButton*, QMenu*> pointers[] = {{ui->Win95SpeedButton5, popupRes_},
                                                        {ui->Win95SpeedButton6, popupBPP_}};
    for (const auto& [button, menu] : pointers) {
        // Pops the menu at the button's top right corner, in global coordinates.
        connect(button, &QToolButton::clicked, this,
                [button, menu] { menu->popup(button->mapToGlobal(QPoint(button->width(), 0))); });
    }
    // Not started here; FormShow starts it and timerSplashTimer stops it, so it fires once for
    // each show.
    timerSplash_.setInterval(2000);
    connect(&timerSplash_, &QTimer::timeout, this, &TfrmMain::timerSplashTimer);
}

// Signals are blocked while each list selects its first item, so ComboBox1's handler shows no page
// and General is shown directly.
void TfrmMain::FormCreate() {
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3}) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(0);
    }
    ShowPage("General");
    // The map handlers are connected only now, after the lists hold their first items.
    connect(ui->ComboBox2, &QComboBox::editTextChanged, this, &TfrmMain::ComboBox2Change);
    connect(ui->ComboBox3, &QComboBox::editTextChanged, this, &TfrmMain::ComboBox3Change);
    // Choosing an item (a click in the list, or Enter) chooses its map also when the text
    // stays the same, as when the list already shows it.
    connect(ui->ComboBox2, &QComboBox::activated, this,
            [this](int index) { ComboBox2Change(ui->ComboBox2->itemText(index)); });
    connect(ui->ComboBox3, &QComboBox::activated, this,
            [this](int index) { ComboBox3Change(ui->ComboBox3->itemText(index)); });
    // Enter in the edit chooses the map whose title exactly equals the typed text.
    connect(ui->ComboBox2->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ComboBox2Change(ui->ComboBox2->currentText()); });
    connect(ui->ComboBox3->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ComboBox3Change(ui->ComboBox3->currentText()); });
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored; only shows the program asks for run FormShow.
void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmMain::FormShow() {
    // The message of the error the store met during creation, compared below so the same message
    // is not shown twice.
    const QString shownAtCreation = AutoPS->RestoreError();
    try {
        AutoPS->Restore();
    } catch (const FrontEndError& error) {
        // The same file gives the same error the store showed while the window was created.
        if (error.message() != shownAtCreation)
            ShowError(error.message());
    }
    // A value restored equal to the form's own raises no toggled, so these lines make the
    // dependent controls agree with the restored boxes.
    ui->IntEdit5->setEnabled(ui->CheckBox1->isChecked());
    ui->IntEdit6->setEnabled(ui->CheckBox2->isChecked());
    ui->IntEdit7->setEnabled(ui->CheckBox3->isChecked());
    ui->IntEdit8->setEnabled(ui->CheckBox4->isChecked());
    ui->IntEdit9->setEnabled(ui->CheckBox14->isChecked());
    ui->Edit2->setEnabled(ui->CheckBox15->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{ui->IntEdit10, ui->RadioButton5,
                                                      ui->RadioButton6, ui->RadioButton7})
        w->setEnabled(ui->CheckBox17->isChecked());
    SetModeButtonsEnabled(ui->CheckBox16->isChecked());
    SetGLQuakeOptionsEnabled(ui->CheckBox21->isChecked());
    // The video controls need both CheckBox21 and CheckBox18; CheckBox18 checked with CheckBox21
    // clear leaves them disabled.
    SetVideoControlsEnabled(ui->CheckBox21->isChecked() && ui->CheckBox18->isChecked());
    const bool skarnMap = ui->RadioButton15->isChecked();
    ui->ComboBox3->setEnabled(skarnMap);
    ui->ComboBox2->setEnabled(!skarnMap);
    // The window is minimized now, and timerSplashTimer shows it normally after two seconds.
    timerSplash_.start();
    setWindowState(windowState() | Qt::WindowMinimized);
}

// Stopping first makes the timer fire only once for each FormShow.
void TfrmMain::timerSplashTimer() {
    timerSplash_.stop();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateWindow();
}

// Activated is emitted each time the window gains activation, and a maximized or full-screen state
// is cleared at once.
void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit Activated();
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

// Any size other than ClientSize is put back at once.
void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (size() != ClientSize)
        resize(ClientSize);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Settings that cannot be saved are reported and cost nothing else: the window closes.
    AutoPS->SaveShowingErrors();
    event->accept();
    // Closed is emitted only after the store has saved.
    emit Closed();
}

// FocusIn on CheckBox11, 12 or 13 runs NetworkProtocolEnter; the event is always passed on, so the
// box still takes focus.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        NetworkProtocolEnter(watched);
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::ShowError(const QString& message) {
    errors_.ShowException(message);
}

// Looks only among Notebook1's direct children; an unknown name leaves the current page as it is.
void TfrmMain::ShowPage(const QString& name) {
    if (QWidget* page = ui->Notebook1->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        ui->Notebook1->setCurrentWidget(page);
}

// When ComboBox1's index moves, currentIndexChanged also shows the same page again by item text.
void TfrmMain::ShowPageFromMenu(int position) {
    ShowPage(PageNames[position]);
    ui->ComboBox1->setCurrentIndex(position);
}

// Modal: returns only once the box is closed.
void TfrmMain::ShowAbout() {
    aboutBox_->exec();
}

// Checking or clearing CheckBox10 clears CheckBox11 to 13; while CheckBox10 is checked, CheckBox14
// and CheckBox15 are disabled.
void TfrmMain::CheckBox10Click(bool checked) {
    for (QCheckBox* box : {ui->CheckBox11, ui->CheckBox12, ui->CheckBox13})
        box->setChecked(false);
    ui->CheckBox14->setEnabled(!checked);
    ui->CheckBox15->setEnabled(!checked);
}

// Focus on a clear box among CheckBox11 to 13 while CheckBox10 is checked clears CheckBox10. Its
// toggled handler then clears all three boxes again and enables CheckBox14 and CheckBox15.
void TfrmMain::NetworkProtocolEnter(QObject* box) {
    if (!static_cast<QCheckBox*>(box)->isChecked() && ui->CheckBox10->isChecked())
        ui->CheckBox10->setChecked(false);
}

void TfrmMain::SetModeButtonsEnabled(bool enabled) {
    for (QRadioButton* mode : {ui->RadioButton8, ui->RadioButton9, ui->RadioButton10,
                               ui->RadioButton11, ui->RadioButton12, ui->RadioButton13})
        mode->setEnabled(enabled);
}

void TfrmMain::SetVideoControlsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->IntEdit11, ui->IntEdit12, ui->IntEdit13,
                                                      ui->Win95SpeedButton5, ui->Win95SpeedButton6,
                                                      ui->Label1, ui->Label2})
        w->setEnabled(enabled);
}

void TfrmMain::SetGLQuakeOptionsEnabled(bool enabled) {
    for (QCheckBox* box : {ui->CheckBox18, ui->CheckBox19, ui->CheckBox20, ui->CheckBox22})
        box->setEnabled(enabled);
}

// CheckBox16 and CheckBox21 exclude each other. When CheckBox16 is checked while CheckBox21 is
// checked, clearing CheckBox21 first runs CheckBox21Click(false), which enables CheckBox17 and
// clears and disables CheckBox23. The lines after that disable CheckBox21's options and the video
// controls. The final setChecked(true) finds CheckBox16 already checked and emits nothing.
void TfrmMain::CheckBox16Click(bool checked) {
    SetModeButtonsEnabled(checked);
    if (!checked) {
        ui->CheckBox17->setChecked(false);
        ui->CheckBox17->setEnabled(false);
        return;
    }
    ui->CheckBox23->setChecked(false);
    ui->CheckBox23->setEnabled(false);
    ui->CheckBox17->setEnabled(true);
    if (ui->CheckBox21->isChecked()) {
        ui->CheckBox21->setChecked(false);
        SetGLQuakeOptionsEnabled(false);
        SetVideoControlsEnabled(false);
        ui->CheckBox16->setChecked(true);
    }
}

// Traced for a check while CheckBox16 is checked: clearing CheckBox16 runs CheckBox16Click(false),
// which disables the mode buttons and clears and disables CheckBox17. CheckBox17's own handler
// then disables RadioButton5 to 7 and IntEdit10, so the CheckBox17 step below finds it clear. Here
// the video controls follow CheckBox21 alone.
void TfrmMain::CheckBox21Click(bool checked) {
    SetGLQuakeOptionsEnabled(checked);
    SetVideoControlsEnabled(checked);
    if (!checked) {
        ui->CheckBox17->setEnabled(true);
        ui->CheckBox23->setChecked(false);
        ui->CheckBox23->setEnabled(false);
        return;
    }
    ui->CheckBox23->setEnabled(true);
    ui->CheckBox17->setEnabled(false);
    if (ui->CheckBox16->isChecked()) {
        ui->CheckBox16->setChecked(false);
        SetModeButtonsEnabled(false);
        ui->CheckBox21->setChecked(true);
    }
    if (ui->CheckBox17->isChecked()) {
        ui->CheckBox17->setChecked(false);
        ui->CheckBox17->setEnabled(false);
        for (QRadioButton* r : {ui->RadioButton5, ui->RadioButton6, ui->RadioButton7})
            r->setEnabled(false);
    }
}

// Exact match only, and the index is the row of OriginalQuakeMaps. Both editChosenMap and
// lblMapName get the file name, and text that matches no title clears both.
void TfrmMain::ComboBox2Change(const QString& text) {
    const int index = ui->ComboBox2->findText(text, Qt::MatchExactly);
    const QString map = index >= 0 ? OriginalQuakeMaps().at(index).fileName : QString();
    ui->editChosenMap->setText(map);
    ui->lblMapName->setText(map);
}

// lblMapName gets the file name and editChosenMap the title; text that matches no title clears
// only editChosenMap and keeps lblMapName.
void TfrmMain::ComboBox3Change(const QString& text) {
    const int index = ui->ComboBox3->findText(text, Qt::MatchExactly);
    if (index < 0) {
        ui->editChosenMap->clear();
        return;
    }
    ui->lblMapName->setText(SkarnMaps().at(index).fileName);
    ui->editChosenMap->setText(SkarnMaps().at(index).title);
}

// Reads every value whether or not its control is enabled; BatchLine works from this copy, not
// from the widgets.
RunSettings TfrmMain::Snapshot() const {
    RunSettings s;
    s.IntEdit1 = ui->IntEdit1->text();
    s.Edit1 = ui->Edit1->text();
    s.IntEdit2 = ui->IntEdit2->text();
    s.IntEdit3 = ui->IntEdit3->text();
    s.CheckBox6 = ui->CheckBox6->isChecked();
    s.CheckBox7 = ui->CheckBox7->isChecked();
    s.CheckBox8 = ui->CheckBox8->isChecked();
    s.CheckBox9 = ui->CheckBox9->isChecked();
    s.RadioButton1 = ui->RadioButton1->isChecked();
    s.RadioButton2 = ui->RadioButton2->isChecked();
    s.IntEdit4 = ui->IntEdit4->text();
    s.RadioButton3 = ui->RadioButton3->isChecked();
    s.RadioButton4 = ui->RadioButton4->isChecked();
    s.CheckBox4 = ui->CheckBox4->isChecked();
    s.IntEdit8 = ui->IntEdit8->text();
    s.CheckBox1 = ui->CheckBox1->isChecked();
    s.IntEdit5 = ui->IntEdit5->text();
    s.CheckBox2 = ui->CheckBox2->isChecked();
    s.IntEdit6 = ui->IntEdit6->text();
    s.CheckBox3 = ui->CheckBox3->isChecked();
    s.IntEdit7 = ui->IntEdit7->text();
    s.CheckBox5 = ui->CheckBox5->isChecked();
    s.CheckBox10 = ui->CheckBox10->isChecked();
    s.CheckBox11 = ui->CheckBox11->isChecked();
    s.CheckBox12 = ui->CheckBox12->isChecked();
    s.CheckBox13 = ui->CheckBox13->isChecked();
    s.CheckBox14 = ui->CheckBox14->isChecked();
    s.IntEdit9 = ui->IntEdit9->text();
    s.CheckBox15 = ui->CheckBox15->isChecked();
    s.Edit2 = ui->Edit2->text();
    s.CheckBox17 = ui->CheckBox17->isChecked();
    s.IntEdit10 = ui->IntEdit10->text();
    s.RadioButton6 = ui->RadioButton6->isChecked();
    s.RadioButton7 = ui->RadioButton7->isChecked();
    s.CheckBox21 = ui->CheckBox21->isChecked();
    s.CheckBox18 = ui->CheckBox18->isChecked();
    s.IntEdit11 = ui->IntEdit11->text();
    s.IntEdit12 = ui->IntEdit12->text();
    s.IntEdit13 = ui->IntEdit13->text();
    s.CheckBox19 = ui->CheckBox19->isChecked();
    s.CheckBox20 = ui->CheckBox20->isChecked();
    s.CheckBox22 = ui->CheckBox22->isChecked();
    s.CheckBox16 = ui->CheckBox16->isChecked();
    s.RadioButton8 = ui->RadioButton8->isChecked();
    s.RadioButton9 = ui->RadioButton9->isChecked();
    s.RadioButton10 = ui->RadioButton10->isChecked();
    s.RadioButton11 = ui->RadioButton11->isChecked();
    s.RadioButton12 = ui->RadioButton12->isChecked();
    s.RadioButton13 = ui->RadioButton13->isChecked();
    s.editExtra = ui->editExtra->text();
    s.lblMapName = ui->lblMapName->text();
    return s;
}

// When the batch file cannot be written, nothing is saved and the window stays open. After a
// successful write the settings are saved, Skarn.bat runs from the front-end directory, and
// close() runs closeEvent, which saves once more.
void TfrmMain::Win95SpeedButton3Click() {
    try {
        WriteBatchFile(BatchFilePath(frontEndDirectory_), BatchLine(Snapshot()));
    } catch (const FrontEndError& error) {
        ShowError(error.message());
        return;
    }
    // The batch file is written: settings that cannot be saved are reported, and the game
    // starts all the same.
    AutoPS->SaveShowingErrors();
    executeFile_("Skarn.bat", QString(), frontEndDirectory_, 5);
    close();
}

// Saves, then closes; closeEvent saves again before the window goes.
void TfrmMain::Win95SpeedButton4Click() {
    AutoPS->SaveShowingErrors();
    close();
}
