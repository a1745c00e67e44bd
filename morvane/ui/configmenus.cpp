/*
 * Drives the Edit Config button. FindConf stores the main config name and sets the caption, and a
 * left click opens that file from baseq2. An event filter turns a right-button release on the
 * enabled button into a popup menu that is built fresh each time. The menu has a baseq2 submenu
 * and, unless the game directory is baseq2, one for that directory. Each submenu lists what
 * ConfigSearch returns and ends with New..., which goes through NewConfig and opens the result.
 * Every open passes through OpenConfig, which only reports when no text editor could be started.
 */
#include "ui/configmenus.h"

#include "content/configfiles.h"
#include "launch/launcheroptions.h"
#include "launch/prompter.h"
#include "platform/menucaption.h"
#include "platform/openfile.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The comparison ignores case, so BaseQ2 or BASEQ2 also count as the base directory and get no
// second submenu.
bool IsBaseq2(const QString& dir) {
    return dir.compare(QStringLiteral("baseq2"), Qt::CaseInsensitive) == 0;
}

} // namespace

ConfigMenus::ConfigMenus(QPushButton* cmdEditConf, const LauncherOptions& options,
                         Prompter& prompter, std::function<QString()> patchName)
    : QObject(cmdEditConf), cmdEditConf_(cmdEditConf), options_(options), prompter_(prompter),
      patchName_(std::move(patchName)) {
    // The slot reads ConfigFileName_ at click time, so it follows any later FindConf. With an
    // empty name, EditConfig opens nothing.
    connect(cmdEditConf_, &QPushButton::clicked, this,
            [this] { EditConfig(ConfigFileName_, QStringLiteral("baseq2")); });
    // QPushButton's clicked signal answers only the left button, so right clicks are caught here
    // as raw mouse releases.
    cmdEditConf_->installEventFilter(this);
}

void ConfigMenus::FindConf() {
    ConfigFileName_ = ::FindConf();
    if (!ConfigFileName_.isEmpty()) {
        cmdEditConf_->setText(platform::MenuCaption("Edit '" + ConfigFileName_ + "'"));
        cmdEditConf_->setEnabled(true);
    } else {
        cmdEditConf_->setText(QStringLiteral("Can't Find a CFG File"));
        cmdEditConf_->setEnabled(false);
    }
}

void ConfigMenus::EditConfig(const QString& confName, const QString& dir2Use) {
    // An empty directory falls back to baseq2, so EditConfig(name, "") opens baseq2\name.
    const QString dir = dir2Use.isEmpty() ? QStringLiteral("baseq2") : dir2Use;
    if (!confName.isEmpty())
        OpenConfig(dir + "\\" + confName);
}

// Nothing opens when no text editor can be started; the user is told so.
void ConfigMenus::OpenConfig(const QString& path) {
    if (platform::OpenAsText(path))
        return;
    prompter_.Message(Prompter::Icon::Information, QStringLiteral("You Need Notepad"),
                      QStringLiteral("You need to have notepad installed on your system for\r\n"
                                     "this to work. If you want to install it go to\r\n"
                                     "control panel, then 'Add/Remove Programs'\r\n"
                                     "then selected 'Windows Setup'\r\n"
                                     "double click 'Accesories' and tick 'Notepad'\r\n"
                                     "Finally press 'OK'"));
}

void ConfigMenus::NewConfig(const QString& inDir) {
    ::NewConfig(inDir, patchName_(), options_.AlwaysIncCommand, prompter_,
                [this](const QString& path) { OpenConfig(path); });
}

std::unique_ptr<QMenu> ConfigMenus::BuildConfigMenu() {
    // The button is the menu's parent, but the unique_ptr decides its lifetime: the menu is
    // deleted when the caller drops it.
    auto menu = std::make_unique<QMenu>(cmdEditConf_);
    menu->setObjectName(QStringLiteral("mnuRMBConf"));
    menu->setTitle(QStringLiteral("Right Mouse Config Menu"));
    // The game directory is read once, so the baseq2 test and the submenu title below use the same
    // value.
    const QString patch = patchName_();
    // One directory's submenu: its configs (item 0 "No configs found", hidden, when there are
    // none) and "New...".
    const auto fill = [this, &menu](const QString& dir, const QString& submenuName,
                                    const QString& title, const QString& itemName,
                                    const QString& newName) {
        QMenu* sub = menu->addMenu(title);
        sub->setObjectName(submenuName);
        const QList<ConfigFile> configs = ConfigSearch(dir, ConfigFileName_);
        // The hidden, disabled placeholder keeps an itemName_0 object in an empty submenu, while
        // New... stays the only visible entry.
        if (configs.isEmpty()) {
            QAction* none = sub->addAction(QStringLiteral("No configs found"));
            none->setObjectName(itemName + "_0");
            none->setEnabled(false);
            none->setVisible(false);
        }
        for (qsizetype i = 0; i < configs.size(); ++i) {
            const QString caption = configs[i].caption;
            QAction* item = sub->addAction(platform::MenuCaption(caption));
            item->setObjectName(itemName + "_" + QString::number(i));
            item->setData(caption);
            // dir and caption are captured by value because the slot runs after this function has
            // returned. The path is dir\caption, for example baseq2\server.cfg.
            connect(item, &QAction::triggered, this,
                    [this, dir, caption] { OpenConfig(dir + "\\" + caption); });
        }
        QAction* create = sub->addAction(QStringLiteral("New..."));
        create->setObjectName(newName);
        connect(create, &QAction::triggered, this, [this, dir] { NewConfig(dir); });
        return sub;
    };
    fill(QStringLiteral("baseq2"), QStringLiteral("mnuRMBConf_BaseQ2Dir"), QStringLiteral("BaseQ2"),
         QStringLiteral("mnuRMBConf_BaseQ2"), QStringLiteral("mnuRMBConf_BaseQ2New"));
    if (!IsBaseq2(patch)) {
        fill(patch, QStringLiteral("mnuRMBConf_PatchNameDir"), platform::MenuCaption(patch),
             QStringLiteral("mnuRMBConf_PatchName"), QStringLiteral("mnuRMBConf_PatchNameNew"));
    } else {
        // When baseq2 is the game directory, a disabled placeholder takes the second submenu's
        // place and object name.
        QMenu* sub = menu->addMenu(QStringLiteral("No Patch Selected"));
        sub->setObjectName(QStringLiteral("mnuRMBConf_PatchNameDir"));
        sub->setEnabled(false);
    }
    return menu;
}

void ConfigMenus::ShowConfigMenu(const QPoint& globalPos) {
    std::unique_ptr<QMenu> menu = BuildConfigMenu();
    QCoreApplication::processEvents();
    // exec blocks until the menu closes; the menu is deleted when this function returns.
    menu->exec(globalPos);
}

bool ConfigMenus::eventFilter(QObject* watched, QEvent* event) {
    // A disabled button (no config found) gets no menu. Only a right-button release is consumed;
    // every other event goes on to the default handling.
    if (watched == cmdEditConf_ && cmdEditConf_->isEnabled() &&
        event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            ShowConfigMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
