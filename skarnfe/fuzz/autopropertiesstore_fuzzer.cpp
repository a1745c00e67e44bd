// Feeds arbitrary bytes to the property store as its profile file and restores a small tree of
// components from it: the restore applies values or stops with FrontEndError and nothing else;
// saving what it restored and restoring that into fresh components gives the same values (a
// string only as far as its text form fits the store's line).
#include "inputfile.h"
#include "persist/autopropertiesstore.h"
#include "platform/frontenderror.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// A component with one property of each kind the store writes.
class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Checked MEMBER checked)
    Q_PROPERTY(int Value MEMBER value)
    Q_PROPERTY(QString Text MEMBER text)
    Q_PROPERTY(Shape Kind MEMBER kind)

  public:
    enum Shape { Square, Round, Star };
    Q_ENUM(Shape)

    Probe(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

    // Whether this probe, restored from what `saved` wrote, has its values.
    bool Keeps(const Probe& saved) const {
        return checked == saved.checked && value == saved.value && saved.text.startsWith(text) &&
               kind == saved.kind;
    }

    bool checked = false;
    int value = 0;
    QString text;
    Shape kind = Square;
};

// The owner "Form1" with CheckBox1, Edit1 and Panel1, which holds Button1.
struct Components {
    explicit Components(const QString& path) {
        owner.setObjectName(QStringLiteral("Form1"));
        probes = {new Probe(QStringLiteral("CheckBox1"), &owner),
                  new Probe(QStringLiteral("Edit1"), &owner),
                  new Probe(QStringLiteral("Panel1"), &owner)};
        probes.append(new Probe(QStringLiteral("Button1"), probes[2]));
        store = new TAutoPropertiesStore(&owner);
        store->setIniFileName(path);
        store->setIniSection(QStringLiteral("settings"));
        for (Probe* probe : probes)
            store->AddItem(probe, {"Checked", "Value", "Text", "Kind", "Caption"});
    }

    bool Keeps(const Components& saved) const {
        for (qsizetype i = 0; i < probes.size(); ++i) {
            if (!probes[i]->Keeps(*saved.probes[i]))
                return false;
        }
        return true;
    }

    QObject owner;
    QList<Probe*> probes;
    TAutoPropertiesStore* store = nullptr;
};

} // namespace

// Input: the bytes of the profile file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = WriteInputFile(data, size, QStringLiteral("Pelm.ini"));
    Components restored(path);
    try {
        restored.store->Restore();
    } catch (const FrontEndError&) {
    }
    try {
        restored.store->Save();
        Components again(path);
        again.store->Restore();
        if (!again.Keeps(restored))
            std::abort();
    } catch (const FrontEndError&) {
        std::abort();
    }
    return 0;
}

#include "autopropertiesstore_fuzzer.moc"
