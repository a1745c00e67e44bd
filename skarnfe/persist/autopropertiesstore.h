#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class ErrorDisplay;

// A generic store that keeps chosen properties of its owner's components in a profile file
// and puts them back. Components are found by objectName under the owner; a stored property
// name ("Checked", "Text", "Caption") names the Qt property of that name without regard to
// case, "Caption" also standing for "text" or "windowTitle". Values are written in the object
// text form and applied back through the properties' setters in key order, so the components
// run the same handlers as for a user's action.
class TAutoPropertiesStore : public QObject {
    Q_OBJECT

  public:
    // One stored component and the names of its stored properties.
    struct Item {
        QPointer<QObject> Component;
        QStringList StoredProp;
    };

    // The owner is the store's parent.
    explicit TAutoPropertiesStore(QObject* owner);

    bool Active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    // Empty: the executable's file name with the extension ".INI" ("skarnfe.exe" gives
    // "skarnfe.INI").
    QString IniFileName() const;
    void setIniFileName(const QString& name) { iniFileName_ = name; }
    // Empty: the owner's class name.
    QString IniSection() const;
    void setIniSection(const QString& section) { iniSection_ = section; }
    // Shows errors met inside the owner hooks and by Loaded.
    void setErrorDisplay(ErrorDisplay* display) { errorDisplay_ = display; }
    // The children of a component in the order they are written; by default QObject's order.
    // Containers that keep their children in another order (pages of a notebook) say so here.
    using ChildrenFunction = std::function<QObjectList(const QObject*)>;
    void setGetChildren(ChildrenFunction getChildren) { getChildren_ = std::move(getChildren); }

    // Adds an item; when its component is destroyed the item goes with it.
    void AddItem(QObject* component, const QStringList& storedProp);
    const QList<Item>& Items() const { return items_; }

    // The after-loading step, run once the owner and its components exist: hooks the owner's
    // close (a window's Close event saves when the store is active) and, when active,
    // restores. An error of that restore is shown.
    void Loaded();
    // The owner's destroy hook: saves when active and nothing was saved since the last restore.
    // Errors are shown.
    void OwnerDestroying();

    // Writes the stored properties of all items, in the owner's component order, erasing the
    // section first. Does nothing without an owner or items. Throws FrontEndError("Unable to
    // write to " + file name) when the file cannot be written.
    void Save();
    // Save, showing a failure on the error display instead of throwing it. A failure is shown
    // once: the saves that follow it meet the same file and stay silent until one succeeds, so
    // an action that saves several times on its way (Run, Exit, a close with its hooks) reports
    // a file that cannot be written in one box. False when the save failed.
    bool SaveShowingErrors();
    // Reads the section and applies it key by key. A key whose value cannot be applied is
    // skipped and the rest still applied; then FrontEndError names every such key ("Error
    // reading CheckBox1.Checked: Invalid property value", one line each). A file that cannot be
    // read throws FrontEndError before anything is applied.
    void Restore();
    // The error of the last Restore, empty when it applied every key.
    const QString& RestoreError() const { return restoreError_; }
    bool SavedSinceRestore() const { return savedSinceRestore_; }

  signals:
    void OnBeforeSave(QObject* sender);
    void OnAfterSave(QObject* sender);
    void OnBeforeRestore(QObject* sender);
    void OnAfterRestore(QObject* sender);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CollectTree(QObject* object, QList<QObject*>& objects) const;
    const Item* FindItem(const QObject* component) const;

    QList<Item> items_;
    QString iniFileName_;
    QString iniSection_;
    QString restoreError_;
    ErrorDisplay* errorDisplay_ = nullptr;
    ChildrenFunction getChildren_ = [](const QObject* object) { return object->children(); };
    bool active_ = false;
    bool hooked_ = false;
    bool savedSinceRestore_ = false;
    bool saveFailureShown_ = false;
};
