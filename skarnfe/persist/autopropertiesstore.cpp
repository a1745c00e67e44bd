/*
 * Implements the store. Save walks the owner's tree through getChildren_, renders each stored
 * property of each named item into "Component.Property" pairs, and replaces the profile section.
 * Restore reads the section, groups the keys by component name, parses each value with objecttext
 * and writes it through the Qt property. Loaded hooks the owner's Close event and restores. The
 * event filter and OwnerDestroying save; savedSinceRestore_ keeps the destroy hook from saving a
 * second time after a successful close save, and saveFailureShown_ keeps repeated failures to one
 * error box.
 */
#include "persist/autopropertiesstore.h"

#include "persist/objecttext.h"
#include "platform/errordisplay.h"
#include "platform/frontenderror.h"
#include "platform/profilefile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QMetaProperty>
#include <algorithm>
#include <optional>

namespace {

// Save cuts values to this length, and Restore cuts each rebuilt "property=value" line to it.
constexpr qsizetype MaxLineLength = 255;

// The Qt property a stored property name stands for; invalid when there is none.
QMetaProperty FindProperty(const QObject* object, const QString& name) {
    // Candidates are tried in order, so "Caption" prefers a property named caption, then text,
    // then windowTitle.
    QStringList candidates{name};
    if (name.compare("Caption", Qt::CaseInsensitive) == 0)
        candidates << "text"
                   << "windowTitle";
    const QMetaObject* meta = object->metaObject();
    for (const QString& candidate : candidates) {
        // Scans from the last index down, so a subclass's property wins over a base-class one
        // whose name differs only in case.
        for (int i = meta->propertyCount() - 1; i >= 0; --i) {
            if (candidate.compare(meta->property(i).name(), Qt::CaseInsensitive) == 0)
                return meta->property(i);
        }
    }
    return {};
}

bool IsBoolean(const QMetaProperty& property) {
    return property.metaType().id() == QMetaType::Bool;
}

bool IsString(const QMetaProperty& property) {
    return property.metaType().id() == QMetaType::QString;
}

bool IsInteger(const QMetaProperty& property) {
    // An enumeration is never taken as a plain integer, even when its meta type is int.
    return !property.isEnumType() && property.metaType().id() == QMetaType::Int;
}

// Flag sets pass neither this test nor IsInteger, so Render gives nothing for them and they are
// never stored.
bool IsPlainEnumeration(const QMetaProperty& property) {
    return property.isEnumType() && !property.isFlagType();
}

// A property the store can write, with its value's text form and whether that value is the
// class default (false, 0, the first enumeration value, the empty string).
struct RenderedValue {
    QString text;
    bool isDefault = false;
};

// room is the length left for the value after the property name and '='. Only strings use it,
// cutting their quoted form to fit.
std::optional<RenderedValue> Render(const QObject* object, const QMetaProperty& property,
                                    qsizetype room) {
    const QVariant value = property.read(object);
    if (IsBoolean(property))
        return RenderedValue{objecttext::BooleanText(value.toBool()), !value.toBool()};
    if (IsPlainEnumeration(property)) {
        const int number = value.toInt();
        // An enumeration is written by its key name and counts as default when its number is 0.
        return RenderedValue{property.enumerator().valueToKey(number), number == 0};
    }
    if (IsInteger(property))
        return RenderedValue{QString::number(value.toInt()), value.toInt() == 0};
    if (IsString(property))
        return RenderedValue{objecttext::StringText(value.toString(), room),
                             value.toString().isEmpty()};
    // Any other type gives nothing, and Save skips the property.
    return std::nullopt;
}

// Accepts only the value kind that matches the property type: True/False in any case for Booleans,
// a known key for enumerations, an integer for int, and a quoted string for strings. Any mismatch
// falls through to the throw.
QVariant ToPropertyValue(const QMetaProperty& property, const objecttext::Value& value) {
    using Kind = objecttext::Value::Kind;
    if (IsBoolean(property) && value.kind == Kind::Identifier) {
        if (value.text.compare("True", Qt::CaseInsensitive) == 0)
            return true;
        if (value.text.compare("False", Qt::CaseInsensitive) == 0)
            return false;
    } else if (IsPlainEnumeration(property) && value.kind == Kind::Identifier) {
        bool ok = false;
        // keyToValue takes Latin-1 bytes and sets ok to false for an unknown key.
        const int number = property.enumerator().keyToValue(value.text.toLatin1(), &ok);
        if (ok)
            return number;
    } else if (IsInteger(property) && value.kind == Kind::Integer) {
        return int(value.integer);
    } else if (IsString(property) && value.kind == Kind::String) {
        return value.text;
    }
    throw FrontEndError("Invalid property value");
}

} // namespace

// Depth-first preorder, owner first and children in getChildren_ order; this order fixes the order
// of components in the written section.
void TAutoPropertiesStore::CollectTree(QObject* object, QList<QObject*>& objects) const {
    objects.append(object);
    for (QObject* child : getChildren_(object))
        CollectTree(child, objects);
}

TAutoPropertiesStore::TAutoPropertiesStore(QObject* owner) : QObject(owner) {}

QString TAutoPropertiesStore::IniFileName() const {
    if (!iniFileName_.isEmpty())
        return iniFileName_;
    // For example, an application path ending in skarnfe.exe gives "skarnfe.INI"; completeBaseName
    // drops only the last suffix.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".INI";
}

QString TAutoPropertiesStore::IniSection() const {
    if (!iniSection_.isEmpty())
        return iniSection_;
    // Without a parent, the store's own objectName becomes the section.
    return parent() ? parent()->metaObject()->className() : objectName();
}

void TAutoPropertiesStore::AddItem(QObject* component, const QStringList& storedProp) {
    items_.append({component, storedProp});
    // On any stored component's destroyed signal, the lambda removes every item whose QPointer
    // then reads null, not only that component's item.
    connect(component, &QObject::destroyed, this,
            [this] { items_.removeIf([](const Item& item) { return item.Component.isNull(); }); });
}

void TAutoPropertiesStore::Loaded() {
    // The filter is installed at most once, and only on a widget owner.
    if (parent() && parent()->isWidgetType() && !hooked_) {
        parent()->installEventFilter(this);
        hooked_ = true;
    }
    // An inactive store still hooks the close but restores nothing.
    if (!active_)
        return;
    try {
        Restore();
    } catch (const FrontEndError& error) {
        // The error is shown rather than thrown, so loading goes on.
        if (errorDisplay_)
            errorDisplay_->ShowException(error.message());
    }
}

void TAutoPropertiesStore::OwnerDestroying() {
    // Skips the save when one already succeeded since the last restore, so a close save is not
    // repeated on destruction.
    if (hooked_ && active_ && !savedSinceRestore_)
        SaveShowingErrors();
}

bool TAutoPropertiesStore::eventFilter(QObject* watched, QEvent* event) {
    // Only an accepted Close of the owner saves; a refused close leaves the file alone. Returning
    // false lets the event go on to the owner.
    if (watched == parent() && event->type() == QEvent::Close && event->isAccepted() && active_)
        SaveShowingErrors();
    return false;
}

bool TAutoPropertiesStore::SaveShowingErrors() {
    try {
        Save();
    } catch (const FrontEndError& error) {
        if (errorDisplay_ && !saveFailureShown_)
            errorDisplay_->ShowException(error.message());
        // Set even without a display, and cleared only by a successful save, so the next failure
        // after a success is shown again.
        saveFailureShown_ = true;
        return false;
    }
    saveFailureShown_ = false;
    return true;
}

const TAutoPropertiesStore::Item* TAutoPropertiesStore::FindItem(const QObject* component) const {
    for (const Item& item : items_) {
        if (item.Component == component)
            return &item;
    }
    return nullptr;
}

void TAutoPropertiesStore::Save() {
    QObject* owner = parent();
    // Without items nothing happens; the section is not even erased.
    if (!owner || items_.isEmpty())
        return;
    emit OnBeforeSave(this);
    QList<QObject*> components;
    CollectTree(owner, components);
    QList<platform::ProfilePair> pairs;
    for (QObject* component : components) {
        // Components without an objectName are never stored, even when they are items.
        const Item* item = component->objectName().isEmpty() ? nullptr : FindItem(component);
        if (!item)
            continue;
        // Values that differ from the class default come first, in property order; then the
        // Booleans and enumerations that hold their default.
        struct Entry {
            int index;
            QString key;
            RenderedValue value;
            bool enumerated;
        };
        QList<Entry> entries;
        for (const QString& name : item->StoredProp) {
            const QMetaProperty property = FindProperty(component, name);
            if (!property.isValid())
                continue;
            const QString key = component->objectName() + '.' + name;
            // Room is 255 minus the property name and '='; for example, "Text" leaves 250. This
            // matches the line Restore rebuilds from the part of the key after the dot.
            const qsizetype room = MaxLineLength - name.size() - 1;
            if (const auto value = Render(component, property, room))
                entries.append({property.propertyIndex(), key, *value,
                                IsBoolean(property) || IsPlainEnumeration(property)});
        }
        QList<Entry> changed;
        for (const Entry& entry : entries) {
            if (!entry.value.isDefault)
                changed.append(entry);
        }
        // Sorting by property index puts changed values in declaration order whatever the
        // StoredProp order. Stability keeps the StoredProp order when two names map to one
        // property.
        std::stable_sort(changed.begin(), changed.end(),
                         [](const Entry& a, const Entry& b) { return a.index < b.index; });
        // Default Booleans and enumerations are still written so a restore resets them. Default
        // integers and empty strings are left out, so Restore leaves those properties as they are.
        for (const Entry& entry : entries) {
            if (entry.value.isDefault && entry.enumerated)
                changed.append(entry);
        }
        for (const Entry& entry : changed) {
            QString value = entry.value.text.left(MaxLineLength);
            // The profile reader strips one pair of matching outer quotes, so a form like 'abc' is
            // wrapped once more and reads back as 'abc'.
            if (value.startsWith('\''))
                value = '\'' + value + '\'';
            pairs.append({entry.key, value});
        }
    }
    // Replaces the whole section with the pairs; a false answer becomes the thrown error.
    if (!platform::ReplaceProfileSection(platform::ProfileFilePath(IniFileName()), IniSection(),
                                         pairs))
        throw FrontEndError("Unable to write to " + IniFileName());
    savedSinceRestore_ = true;
    emit OnAfterSave(this);
}

void TAutoPropertiesStore::Restore() {
    // Cleared first, so that after any restore, even a failing one, the destroy hook saves again.
    savedSinceRestore_ = false;
    restoreError_.clear();
    QList<platform::ProfilePair> pairs;
    try {
        for (const platform::ProfilePair& pair :
             platform::ReadProfileSection(platform::ProfileFilePath(IniFileName()), IniSection())) {
            // Keys without a dot, and empty values, are dropped before anything is applied.
            if (!pair.second.isEmpty() && pair.first.contains('.'))
                pairs.append(pair);
        }
    } catch (const FrontEndError& error) {
        restoreError_ = error.message();
        // The message is recorded for RestoreError and rethrown before any key is applied.
        throw;
    }
    emit OnBeforeRestore(this);
    // The owner's components by name without regard to case; the first of a name wins.
    QHash<QString, QObject*> components;
    if (QObject* owner = parent()) {
        // findChildren searches recursively, so a component is found by name anywhere below the
        // owner.
        for (QObject* component : owner->findChildren<QObject*>()) {
            const QString name = component->objectName().toCaseFolded();
            if (!name.isEmpty() && !components.contains(name))
                components.insert(name, component);
        }
    }
    QStringList problems;
    // Consecutive keys with the same component name, compared without regard to case, form one
    // group. A name that comes back later forms a new group and is looked up again; for example,
    // A.x, B.y, A.z give three groups.
    for (qsizetype start = 0; start < pairs.size();) {
        const QString name = pairs[start].first.section('.', 0, 0).trimmed();
        qsizetype end = start + 1;
        while (end < pairs.size() && pairs[end].first.section('.', 0, 0).trimmed().compare(
                                         name, Qt::CaseInsensitive) == 0)
            ++end;
        QObject* component = components.value(name.toCaseFolded());
        // The owner itself matches only by exact, case-sensitive name, and only when no child has
        // that name.
        if (!component && parent() && parent()->objectName() == name)
            component = parent();
        // A group whose component is not found is skipped with no problem recorded.
        for (qsizetype i = start; component && i < end; ++i) {
            const QString& key = pairs[i].first;
            const QString line =
                (key.mid(key.indexOf('.') + 1) + '=' + pairs[i].second).left(MaxLineLength);
            const qsizetype equals = line.indexOf('=');
            const QString path = line.left(equals).trimmed();
            // A key that cannot be applied is left out; the others still are, so one bad value
            // costs no other setting, and the next save writes it anew from its component.
            try {
                const objecttext::Value value = objecttext::ParseValue(line.mid(equals + 1));
                const QMetaProperty property = FindProperty(component, path);
                if (!property.isValid() || !property.isWritable())
                    throw FrontEndError("Property " + path + " does not exist");
                property.write(component, ToPropertyValue(property, value));
            } catch (const FrontEndError& error) {
                problems.append("Error reading " + key + ": " + error.message());
            }
        }
        start = end;
    }
    // OnAfterRestore is emitted even when some keys failed, before the collected error is thrown.
    emit OnAfterRestore(this);
    if (!problems.isEmpty()) {
        restoreError_ = problems.join('\n');
        throw FrontEndError(restoreError_);
    }
}
