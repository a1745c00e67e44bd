/*
 * Builds the map frame's popup afresh on each click: two submenus list the demo and cinematic
 * files that FindFiles finds for the game directory, and each item writes its file name into the
 * map box; two further items hand the refresh and random-map commands to MapChooser. The click
 * handler builds the menu, gives the map box the focus, then runs the menu modally at the button's
 * right edge. The unique_ptr deletes the menu once exec returns, after any chosen item's handler
 * has run.
 */
#include "ui/insertmappopup.h"

#include "content/mapfiles.h"
#include "platform/menucaption.h"
#include "ui/mapchooser.h"
#include "ui/mapcombobox.h"

#include <QMenu>
#include <QPushButton>

namespace {

// AddToMenu: one item per file name, or the disabled placeholder when there is none.
void AddToMenu(const QString& defCaption, QMenu* addMenu, const QStringList& source,
               MapComboBox* cboMapName) {
    // An empty list still gets one entry, disabled, so the submenu never opens empty and shows the
    // placeholder caption instead.
    if (source.isEmpty()) {
        addMenu->addAction(defCaption)->setEnabled(false);
        return;
    }
    for (const QString& name : source) {
        // Only the caption goes through MenuCaption; the item's data and the text later put into
        // the box are the name exactly as found.
        QAction* item = addMenu->addAction(platform::MenuCaption(name));
        item->setData(name);
        // With the box as the context object, the connection ends if the box is destroyed before
        // the menu.
        QObject::connect(item, &QAction::triggered, cboMapName,
                         [cboMapName, name] { cboMapName->setEditText(name); });
    }
}

} // namespace

InsertMapPopup::InsertMapPopup(QPushButton* cmdInsertMap, MapComboBox* cboMapName, MapChooser& maps,
                               const ProgramState& state, std::function<QString()> patchName)
    : cmdInsertMap_(cmdInsertMap), cboMapName_(cboMapName), maps_(maps), state_(state),
      patchName_(std::move(patchName)) {
    QObject::connect(cmdInsertMap_, &QPushButton::clicked, cmdInsertMap_,
                     [this] { cmdInsertMap_Click(); });
}

std::unique_ptr<QMenu> InsertMapPopup::BuildMapPopup() {
    auto menu = std::make_unique<QMenu>(cmdInsertMap_);
    menu->setObjectName(QStringLiteral("mnuMapPopup"));
    // The same list is filled by both searches, and AddToMenu receives it after each one.
    QStringList list1;
    // Names that are not valid text are left out (the file they would show exists nowhere) and
    // logged as the map list logs them.
    const auto findFiles = [this, &list1](const QString& searchString, const QString& kind) {
        QStringList undecodable;
        // patchName_ is called on every search, so each search uses the game directory of the
        // moment of the click.
        FindFiles(patchName_(), searchString, list1, true, &undecodable);
        LogUndecodableNames(state_, kind, undecodable);
    };
    findFiles(QStringLiteral("demos\\*.dm2"), QStringLiteral("demo"));
    QMenu* demos = menu->addMenu(QStringLiteral("Demos"));
    demos->setObjectName(QStringLiteral("mnuMapPopup_Demos"));
    AddToMenu(QStringLiteral("<No .dm2 Files Found>"), demos, list1, cboMapName_);
    findFiles(QStringLiteral("video\\*.cin"), QStringLiteral("cin"));
    QMenu* cins = menu->addMenu(QStringLiteral("Cins"));
    cins->setObjectName(QStringLiteral("mnuMapPopup_Cins"));
    AddToMenu(QStringLiteral("<No .cin Files Found>"), cins, list1, cboMapName_);
    QAction* refresh = menu->addAction(QStringLiteral("Refresh Maps List"));
    refresh->setObjectName(QStringLiteral("mnuMapPopup_RefreshMaps"));
    // The popup's actions only forward to MapChooser, so the refresh and random-map logic stays in
    // one place for this menu and the window's own handlers.
    QObject::connect(refresh, &QAction::triggered, cmdInsertMap_,
                     [this] { maps_.UpdateAllMaps(); });
    QAction* random = menu->addAction(QStringLiteral("Choose Random Map"));
    random->setObjectName(QStringLiteral("mnuMapPopup_RandomMap"));
    QObject::connect(random, &QAction::triggered, cmdInsertMap_,
                     [this] { maps_.mnuMapPopup_RandomMap_Click(); });
    return menu;
}

QPoint InsertMapPopup::PopupPosition() const {
    // For example, a button 30 pixels wide whose top-left is at global (100, 200) opens the popup
    // at (130, 200).
    return cmdInsertMap_->mapToGlobal(QPoint(cmdInsertMap_->width(), 0));
}

void InsertMapPopup::cmdInsertMap_Click() {
    std::unique_ptr<QMenu> menu = BuildMapPopup();
    // The focus moves to the map box before exec blocks, and a chosen name is written into that
    // box.
    cboMapName_->setFocus();
    menu->exec(PopupPosition());
}
