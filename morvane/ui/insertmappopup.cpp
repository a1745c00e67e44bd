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
    if (source.isEmpty()) {
        addMenu->addAction(defCaption)->setEnabled(false);
        return;
    }
    for (const QString& name : source) {
        QAction* item = addMenu->addAction(platform::MenuCaption(name));
        item->setData(name);
        QObject::connect(item, &QAction::triggered, cboMapName,
                         [cboMapName, name] { cboMapName->setEditText(name); });
    }
}

} // namespace

InsertMapPopup::InsertMapPopup(QPushButton* cmdInsertMap, MapComboBox* cboMapName, MapChooser& maps,
                               std::function<QString()> patchName)
    : cmdInsertMap_(cmdInsertMap), cboMapName_(cboMapName), maps_(maps),
      patchName_(std::move(patchName)) {
    QObject::connect(cmdInsertMap_, &QPushButton::clicked, cmdInsertMap_,
                     [this] { cmdInsertMap_Click(); });
}

std::unique_ptr<QMenu> InsertMapPopup::BuildMapPopup() {
    auto menu = std::make_unique<QMenu>(cmdInsertMap_);
    menu->setObjectName(QStringLiteral("mnuMapPopup"));
    QStringList list1;
    FindFiles(patchName_(), QStringLiteral("demos\\*.dm2"), list1);
    QMenu* demos = menu->addMenu(QStringLiteral("Demos"));
    demos->setObjectName(QStringLiteral("mnuMapPopup_Demos"));
    AddToMenu(QStringLiteral("<No .dm2 Files Found>"), demos, list1, cboMapName_);
    FindFiles(patchName_(), QStringLiteral("video\\*.cin"), list1);
    QMenu* cins = menu->addMenu(QStringLiteral("Cins"));
    cins->setObjectName(QStringLiteral("mnuMapPopup_Cins"));
    AddToMenu(QStringLiteral("<No .cin Files Found>"), cins, list1, cboMapName_);
    QAction* refresh = menu->addAction(QStringLiteral("Refresh Maps List"));
    refresh->setObjectName(QStringLiteral("mnuMapPopup_RefreshMaps"));
    QObject::connect(refresh, &QAction::triggered, cmdInsertMap_,
                     [this] { maps_.UpdateAllMaps(); });
    QAction* random = menu->addAction(QStringLiteral("Choose Random Map"));
    random->setObjectName(QStringLiteral("mnuMapPopup_RandomMap"));
    QObject::connect(random, &QAction::triggered, cmdInsertMap_,
                     [this] { maps_.mnuMapPopup_RandomMap_Click(); });
    return menu;
}

QPoint InsertMapPopup::PopupPosition() const {
    return cmdInsertMap_->mapToGlobal(QPoint(cmdInsertMap_->width(), 0));
}

void InsertMapPopup::cmdInsertMap_Click() {
    std::unique_ptr<QMenu> menu = BuildMapPopup();
    cboMapName_->setFocus();
    menu->exec(PopupPosition());
}
