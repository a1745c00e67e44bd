/*
 * Keeps one table of store keys, built once. Each key pairs a section and key name with a form and
 * with lambdas that turn a StoredSettings field into text and back. LoadStuff walks the table in
 * order and reads each key, using a fallback when the key is absent or does not parse. SaveStuff
 * walks the same table and writes it, unless a switch, the store's state or the AlwaysSave option
 * stops it, and then commits once. Histories and the user menu's items are indexed key families,
 * handled by their form rather than by a getter or setter.
 */
#include "persist/storedsettings.h"

#include "launch/fieldchecks.h"
#include "launch/leadingnumber.h"
#include "launch/programstate.h"
#include "platform/settingsstore.h"

#include <algorithm>
#include <cmath>

namespace {

// The section that most keys use; SaveStuff's short save and CheckPreviousVersion use it too.
const QString kSettings = QStringLiteral("Settings");
// The number of indexed keys per history. LoadStuff reads indices 0 to 5, and SaveStuff removes
// any index from the list's length up to 5. For example, two hosts write Host0 and Host1 and
// remove Host2 to Host5.
constexpr int kHistoryKeys = 6;
// The index of Flag8 among the sixteen DMFlags boxes, used in BuildStoreKeys to wrap that one key.
constexpr std::size_t kFriendlyFire = 8; // "Freindly Fire" among the deathmatch flag boxes

// A whole number as the store's integer keys hold it (16-bit, as written by the program);
// a fraction rounds to the nearest, halves to even.
std::optional<int> ReadInteger(const QString& text) {
    // The magnitude test comes before rounding, so a huge number never reaches RoundToEven. The
    // range test after rounding then rejects anything that landed outside the 16-bit range.
    const std::optional<double> value = ReadNumber(text);
    if (!value || std::abs(*value) > 32767.5)
        return std::nullopt;
    const int whole = RoundToEven(*value);
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return whole;
}

// Words are matched after trimming and in any case, so " true " reads as true. Otherwise a number
// decides: "0" gives false, while "-1" or "2" give true. Any other text gives no value, and the
// caller falls back.
std::optional<bool> ReadBool(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> value = ReadNumber(trimmed);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

// These are the words ReadBool matches, so a written value reads back as itself.
QString BoolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A field of StoredSettings reached the same way for reading and writing.
#define FIELD(path)                                                                                \
    [](auto& s) -> auto& {                                                                         \
        return s.path;                                                                             \
    }

// Any text is accepted, so a Text key that is present never falls back. A default of nullopt means
// an absent key keeps the field's current text.
template <typename F>
StoreKey Text(const QString& section, const QString& key, std::optional<QString> def, F field) {
    return {section,
            key,
            StoreForm::Text,
            std::move(def),
            [field](const StoredSettings& s) { return field(s); },
            [field](StoredSettings& s, const QString& v) {
                field(s) = v;
                return true;
            }};
}

// A check box value: 0, 1 or 2.
template <typename F>
StoreKey Box(const QString& section, const QString& key, std::optional<QString> def, F field) {
    return {section,
            key,
            StoreForm::Integer,
            std::move(def),
            [field](const StoredSettings& s) { return QString::number(field(s)); },
            [field](StoredSettings& s, const QString& v) {
                // A non-integer, or an integer outside 0 to 2 (for example "3"), is rejected, so
                // LoadStuff applies the fallback instead.
                const std::optional<int> value = ReadInteger(v);
                if (!value || *value < 0 || *value > 2)
                    return false;
                field(s) = *value;
                return true;
            }};
}

// An option that is on or off, stored as "-1" or "0"; any non-zero number reads as on.
template <typename F> StoreKey Option(const QString& key, const QString& def, F field) {
    return {kSettings,
            key,
            StoreForm::Integer,
            def,
            [field](const StoredSettings& s) {
                // On is written as "-1" and off as "0".
                return field(s) ? QStringLiteral("-1") : QStringLiteral("0");
            },
            [field](StoredSettings& s, const QString& v) {
                // The text must still read as a 16-bit integer. "5" reads as on, while "abc" is
                // rejected and the default applies.
                const std::optional<int> value = ReadInteger(v);
                if (!value)
                    return false;
                field(s) = *value != 0;
                return true;
            }};
}

// This accepts any integer that fits 16 bits, with no narrower range.
template <typename F>
StoreKey Integer(const QString& section, const QString& key, const QString& def, F field) {
    return {section,
            key,
            StoreForm::Integer,
            def,
            [field](const StoredSettings& s) { return QString::number(field(s)); },
            [field](StoredSettings& s, const QString& v) {
                const std::optional<int> value = ReadInteger(v);
                if (!value)
                    return false;
                field(s) = *value;
                return true;
            }};
}

// The defaults are given as "-1", which ReadBool takes as a number and reads as true.
template <typename F> StoreKey Bool(const QString& key, const QString& def, F field) {
    return {kSettings,
            key,
            StoreForm::Bool,
            def,
            [field](const StoredSettings& s) { return BoolText(field(s)); },
            [field](StoredSettings& s, const QString& v) {
                const std::optional<bool> value = ReadBool(v);
                if (!value)
                    return false;
                field(s) = *value;
                return true;
            }};
}

// A history has no getter; SaveStuff takes its list from `items`. The setter appends each
// non-empty text and always succeeds, so an empty slot is skipped rather than causing a fallback.
// Because it appends, LoadStuff must clear the list before reading.
template <typename F> StoreKey History(const QString& section, const QString& key, F field) {
    return {section,
            key,
            StoreForm::History,
            QString(),
            nullptr,
            [field](StoredSettings& s, const QString& v) {
                if (!v.isEmpty())
                    field(s) << v;
                return true;
            },
            [field](const StoredSettings& s) { return field(s); }};
}

// This appends N Box keys named Flag0 to Flag{N-1}. Each captures its own `i` by value, so key i
// always reaches element i of the array that `boxes` returns.
template <std::size_t N, typename F>
void Flags(std::vector<StoreKey>& keys, const QString& section, std::optional<QString> def,
           F boxes) {
    for (std::size_t i = 0; i < N; ++i) {
        keys.push_back(Box(
            section, QStringLiteral("Flag") + QString::number(i), def,
            [ boxes, i ](auto& s) -> auto& { return boxes(s)[i]; }));
    }
}

// Stores written before "Freindly Fire" came to set its bit while unchecked (and the original
// program's own) hold "DMFlags" "Flag8" = 1 for Quake 2's bit 256 set. The key keeps that
// meaning: it holds the box's opposite, a greyed box staying greyed.
StoreKey FriendlyFireFlag(StoreKey box) {
    // Only "0" and "1" swap; "2" (greyed) and any other text pass through unchanged.
    const auto opposite = [](const QString& value) {
        return value == QLatin1String("0")   ? QStringLiteral("1")
               : value == QLatin1String("1") ? QStringLiteral("0")
                                             : value;
    };
    // The section, key, form and default come from the wrapped box. A stored "1" is re-formatted,
    // flipped to "0" and given to the box's setter. A stored "3" passes through and is rejected by
    // the box, so the fallback applies. A box holding 1 is written as "0".
    return {box.section,
            box.key,
            box.form,
            box.defaultValue,
            [get = box.get, opposite](const StoredSettings& s) { return opposite(get(s)); },
            [set = box.set, opposite](StoredSettings& s, const QString& v) {
                const std::optional<int> value = ReadInteger(v);
                return value && set(s, opposite(QString::number(*value)));
            }};
}

// The order of this table is the order in which SaveStuff writes and LoadStuff reads.
std::vector<StoreKey> BuildStoreKeys() {
    // A nullopt default makes LoadStuff fall back to the field's current value, so an absent key
    // leaves that setting as it is.
    const std::optional<QString> control; // the control's current value
    std::vector<StoreKey> k;
    // The getter always writes "0", so after a full save FirstRun reads as 0; only an absent key
    // gives "1". Any integer that is read is stored without a range check.
    k.push_back({kSettings, QStringLiteral("FirstRun"), StoreForm::Integer, QStringLiteral("1"),
                 [](const StoredSettings&) { return QStringLiteral("0"); },
                 [](StoredSettings& s, const QString& v) {
                     const std::optional<int> value = ReadInteger(v);
                     if (value)
                         s.options.FirstRun = *value;
                     return value.has_value();
                 }});
    k.push_back(
        Option(QStringLiteral("AlwaysSave"), QStringLiteral("-1"), FIELD(options.AlwaysSave)));
    k.push_back(Option(QStringLiteral("CheckAllErrors"), QStringLiteral("-1"),
                       FIELD(options.CheckAllErrors)));
    k.push_back(Text(kSettings, QStringLiteral("AlwaysIncCommand"), QString(),
                     FIELD(options.AlwaysIncCommand)));
    k.push_back(
        Text(kSettings, QStringLiteral("AlwaysExecCFG"), QString(), FIELD(options.AlwaysExecCFG)));
    k.push_back(
        Text(kSettings, QStringLiteral("CDLetter"), QStringLiteral("D:"), FIELD(options.CDLetter)));
    k.push_back(Text(kSettings, QStringLiteral("MapName"), QString(), FIELD(settings.cboMapName)));
    k.push_back(Text(kSettings, QStringLiteral("MaxPlayers"), QStringLiteral("32"),
                     FIELD(settings.txtMaxPlayers)));
    k.push_back(
        Text(kSettings, QStringLiteral("Frag"), QStringLiteral("0"), FIELD(settings.txtFrag)));
    k.push_back(
        Text(kSettings, QStringLiteral("Time"), QStringLiteral("0"), FIELD(settings.txtTime)));
    k.push_back(
        Text(kSettings, QStringLiteral("GameDir"), QString(), FIELD(settings.cboPatchName)));
    k.push_back(
        Option(QStringLiteral("CheckForMaps"), QStringLiteral("0"), FIELD(options.CheckForMaps)));
    k.push_back(Option(QStringLiteral("AutoJoin"), QStringLiteral("-1"), FIELD(options.AutoJoin)));
    k.push_back(Box(kSettings, QStringLiteral("Multiplayer"), QStringLiteral("1"),
                    FIELD(settings.chkMPOptions)));
    k.push_back(Box(kSettings, QStringLiteral("CloseOnRun"), QStringLiteral("1"),
                    FIELD(settings.chkCloseOnRun)));
    // One stored word sets two fields as opposites; only DedicatedServer is written back.
    k.push_back({kSettings, QStringLiteral("ServerType"), StoreForm::Bool, QStringLiteral("False"),
                 [](const StoredSettings& s) { return BoolText(s.settings.DedicatedServer); },
                 [](StoredSettings& s, const QString& v) {
                     const std::optional<bool> dedicated = ReadBool(v);
                     if (!dedicated)
                         return false;
                     s.settings.DedicatedServer = *dedicated;
                     s.settings.ListenServer = !*dedicated;
                     return true;
                 }});
    // Only the first host option is written, and reading sets the pair to {host, !host}.
    k.push_back({kSettings, QStringLiteral("HostType"), StoreForm::Bool, QStringLiteral("True"),
                 [](const StoredSettings& s) { return BoolText(s.settings.optHost[0]); },
                 [](StoredSettings& s, const QString& v) {
                     const std::optional<bool> host = ReadBool(v);
                     if (!host)
                         return false;
                     s.settings.optHost = {*host, !*host};
                     return true;
                 }});
    k.push_back(Option(QStringLiteral("DelAllMapFiles"), QStringLiteral("-1"),
                       FIELD(options.DelAllMapFiles)));
    k.push_back(
        Option(QStringLiteral("AddIDMaps"), QStringLiteral("-1"), FIELD(options.AddIDMaps)));
    // Read as a number from its leading digits.
    k.push_back({kSettings, QStringLiteral("UsePassword"), StoreForm::Integer, QStringLiteral("0"),
                 [](const StoredSettings& s) { return QString::number(s.settings.chkPassword); },
                 [](StoredSettings& s, const QString& v) {
                     // The negated range test also rejects a value that compares false both ways,
                     // such as NaN. A read of "2abc" gives 2, which passes.
                     const double value = LeadingNumber(v);
                     if (!(value >= 0 && value <= 2.5))
                         return false;
                     s.settings.chkPassword = RoundToEven(value);
                     return true;
                 }});
    k.push_back(
        Text(kSettings, QStringLiteral("Password"), QString(), FIELD(settings.txtPassword)));
    k.push_back(Bool(QStringLiteral("AutoCreate autoexec.cfg"), QStringLiteral("-1"),
                     FIELD(options.AutoCreateAutoexec)));
    // With no setter, LoadStuff skips this key; it is only written, as AppVersion.
    k.push_back({kSettings, QStringLiteral("Prev Version"), StoreForm::Text, std::nullopt,
                 [](const StoredSettings&) { return AppVersion; }, nullptr});

    const QString dmflags = QStringLiteral("DMFlags");
    // Flags<16> has just appended the sixteen DMFlags keys, so the last sixteen entries are Flag0
    // to Flag15.
    Flags<16>(k, dmflags, control, FIELD(settings.chkDMFlag));
    // k.size() - 16 + 8 picks Flag8. The reference is taken and used before the next push_back,
    // which could otherwise reallocate the vector and leave the reference dangling.
    StoreKey& friendlyFire = k[k.size() - 16 + kFriendlyFire];
    friendlyFire = FriendlyFireFlag(friendlyFire);
    k.push_back(Box(dmflags, QStringLiteral("ExraFlag"), control, FIELD(settings.chkExtraDMFlag)));
    k.push_back(
        Text(dmflags, QStringLiteral("ExraFlagVale"), control, FIELD(settings.txtExtraDMFlag)));

    // These sections are written with a backslash between the names, in the form the store is
    // given.
    const QString download = QStringLiteral("Settings\\allow download");
    const QString one = QStringLiteral("1");
    k.push_back(
        Integer(download, QStringLiteral("allow_download"), one, FIELD(options.allow_download)));
    k.push_back(Integer(download, QStringLiteral("allow_download_players"), one,
                        FIELD(options.allow_download_players)));
    k.push_back(Integer(download, QStringLiteral("allow_download_models"), one,
                        FIELD(options.allow_download_models)));
    // The key name ends in a blank, and it is read and written under exactly that name.
    k.push_back(Integer(download, QStringLiteral("allow_download_sounds "), one,
                        FIELD(options.allow_download_sounds)));
    k.push_back(Integer(download, QStringLiteral("allow_download_maps"), one,
                        FIELD(options.allow_download_maps)));
    const QString flood = QStringLiteral("Settings\\flood");
    k.push_back(Integer(flood, QStringLiteral("flood_msgs"), QStringLiteral("10"),
                        FIELD(options.flood_msgs)));
    k.push_back(
        Integer(flood, QStringLiteral("flood_persecond"), one, FIELD(options.flood_persecond)));
    k.push_back(Integer(flood, QStringLiteral("flood_waitdelay"), QStringLiteral("0"),
                        FIELD(options.flood_waitdelay)));
    k.push_back(Integer(kSettings, QStringLiteral("filterban"), one, FIELD(options.filterban)));

    const QString host = QStringLiteral("cboHostName");
    k.push_back(
        Text(host, QStringLiteral("OldcboHostName"), QString(), FIELD(settings.OldcboHostName)));
    k.push_back(Text(host, QStringLiteral("CurrentHost"), QString(), FIELD(settings.cboHostName)));
    // The history shares the "cboHostName" section with the current and old host names, as Host0
    // to Host5.
    k.push_back(History(host, QStringLiteral("Host"), FIELD(settings.cboHostNameList)));
    const QString command = QStringLiteral("AddidComand");
    k.push_back(
        Text(command, QStringLiteral("Current"), QString(), FIELD(settings.cboAddidCommand)));
    k.push_back(History(command, QStringLiteral("Com"), FIELD(settings.cboAddidCommandList)));

    // The value is clamped to 0 to UserMenu::Size and then rounded. For example, "30" becomes Size
    // and "-4" becomes 0. The setter never fails, so the default is never used for a present key.
    // This key must come before "Item", because LoadStuff reads as many items as the Number
    // already read.
    const QString menu = QStringLiteral("UserMenu");
    // Outside 0 to 21 the nearest bound; a text that is no number counts as 0.
    k.push_back({menu, QStringLiteral("Number"), StoreForm::Integer, QStringLiteral("0"),
                 [](const StoredSettings& s) { return QString::number(s.userMenu.Number); },
                 [](StoredSettings& s, const QString& v) {
                     const std::optional<double> value = ReadNumber(v);
                     s.userMenu.Number =
                         value ? RoundToEven(std::clamp(*value, 0.0, double(UserMenu::Size))) : 0;
                     return true;
                 }});
    // With no getter or setter, this key is handled entirely by its MenuItems form.
    k.push_back({menu, QStringLiteral("Item"), StoreForm::MenuItems, QString(), nullptr, nullptr});

    const QString armour = QStringLiteral("ArmourBack");
    const QString enable = QStringLiteral("Enable Mod");
    const QString gameDir = QStringLiteral("Game Dir");
    // The names "Game Dir" and "Enable Mod" repeat in the ArmourBack, MAD and Entities sections,
    // so the section alone tells them apart.
    k.push_back(Text(armour, gameDir, control, FIELD(settings.cboArmourGame)));
    k.push_back(Box(armour, enable, control, FIELD(settings.chkArmourGame)));
    Flags<3>(k, QStringLiteral("ArmourBack\\DMFlags"), control,
             FIELD(settings.chkArmourBackDMFlags));
    k.push_back(Box(armour, QStringLiteral("Captrue"), control, FIELD(settings.chkArmourCapture)));
    k.push_back(Box(armour, QStringLiteral("Arena"), control, FIELD(settings.chkArmourArena)));
    k.push_back(Text(armour, QStringLiteral("Max Num Teams"), control,
                     FIELD(settings.txtArmourMaxNumTeams)));
    k.push_back(Text(armour, QStringLiteral("Max Team Size"), control,
                     FIELD(settings.txtArmourMaxTeamSize)));
    k.push_back(Text(armour, QStringLiteral("Max Runes"), control, FIELD(settings.txtMaxRunes)));

    const QString mad = QStringLiteral("MAD");
    const QString motd = QStringLiteral("MOTD File");
    const QString mapFile = QStringLiteral("Map File");
    k.push_back(Text(mad, gameDir, control, FIELD(settings.cboMADGame)));
    k.push_back(Box(mad, enable, control, FIELD(settings.chkMADGame)));
    k.push_back(Text(mad, motd, control, FIELD(settings.txtMAD_MOTD)));
    k.push_back(Text(mad, mapFile, control, FIELD(settings.txtMAD_MapFile)));
    Flags<5>(k, QStringLiteral("MAD\\DMFlags"), control, FIELD(settings.chkMADDMFlags));
    const QString ctf = QStringLiteral("MAD\\DMFlags\\CTF");
    k.push_back(Box(ctf, QStringLiteral("Enabled"), control, FIELD(settings.chkMADCTF)));
    Flags<4>(k, ctf, control, FIELD(settings.chkMADCTFDMFlags));

    const QString entities = QStringLiteral("Entities");
    k.push_back(Text(entities, gameDir, control, FIELD(settings.cboEntitiesGame)));
    k.push_back(Box(entities, enable, control, FIELD(settings.chkEntitiesGame)));
    k.push_back(Text(entities, motd, control, FIELD(settings.txtEntMOTD)));
    k.push_back(Text(entities, mapFile, control, FIELD(settings.txtEnt_MapsFile)));
    k.push_back(
        Box(entities, QStringLiteral("Random Map"), control, FIELD(settings.chkEntRandomMaps)));
    return k;
}

#undef FIELD

// The key name with the index appended; for example, "Host" with 2 gives "Host2".
QString IndexedKey(const StoreKey& key, int index) {
    return key.key + QString::number(index);
}

} // namespace

// The local static is built on first call, and C++ runs that initialisation only once even with
// several threads. The returned reference stays valid until the program ends.
const std::vector<StoreKey>& StoreKeys() {
    static const std::vector<StoreKey> keys = BuildStoreKeys();
    return keys;
}

void LoadStuff(StoredSettings& stored, const ProgramState& program) {
    program.DebugLog(QStringLiteral("loading settings from registry"));
    // The lists and the menu are reset first: history setters append, and menu slots are only
    // filled when they hold a caption. A second load would otherwise keep entries from the first.
    stored.settings.cboHostNameList.clear();
    stored.settings.cboAddidCommandList.clear();
    stored.userMenu = UserMenu();
    const platform::SettingsReader store(AppTitle);
    for (const StoreKey& key : StoreKeys()) {
        switch (key.form) {
        case StoreForm::History:
            for (int i = 0; i < kHistoryKeys; ++i)
                key.set(stored, store.Read(key.section, IndexedKey(key, i), QString()));
            break;
        case StoreForm::MenuItems:
            // Number has already been read from its earlier key, so only that many Item keys are
            // read.
            for (int i = 0; i < stored.userMenu.Number; ++i) {
                const QString item = store.Read(key.section, IndexedKey(key, i), QString());
                // An empty item or the empty caption leaves the slot as the reset at the start
                // left it.
                if (!item.isEmpty() && item != UserMenu::EmptyCaption) {
                    stored.userMenu.Caption[i] = item;
                    stored.userMenu.Visible[i] = true;
                }
            }
            break;
        default:
            // Write-only keys such as "Prev Version" are skipped.
            if (!key.set)
                break;
            // An absent key reads as its default text, or, for control-default keys, as the
            // field's current text written out by its getter.
            const QString fallback = key.defaultValue ? *key.defaultValue : key.get(stored);
            // A value that does not parse is replaced by the fallback. For example, "Multiplayer"
            // = "7" is rejected by Box, so "1" is set. The fallback's own result is not checked.
            if (!key.set(stored, store.Read(key.section, key.key, fallback)))
                key.set(stored, fallback);
            break;
        }
    }
}

SaveOutcome SaveStuff(const StoredSettings& stored, const ProgramState& program) {
    program.DebugLog(QStringLiteral("Entering save function"));
    // The switches are checked before the store is opened, so neither switch touches it at all.
    if (program.SwitchPresent(QStringLiteral("/dontsave")) ||
        program.SwitchPresent(QStringLiteral("/noio"))) {
        program.DebugLog(QStringLiteral("\tSave settings disabled..."));
        return SaveOutcome::Disabled;
    }
    platform::SettingsWriter store(AppTitle);
    // A store path that is not a regular file returns before anything is written or committed.
    if (store.state() == platform::StoreFileState::Special) {
        program.DebugLog(QStringLiteral("\t#the settings store is not a regular file, nothing "
                                        "saved to ") +
                         platform::SettingsFilePath(AppTitle));
        return SaveOutcome::Refused;
    }
    // With AlwaysSave off, only these two keys are written and no other key is.
    if (!stored.options.AlwaysSave) {
        program.DebugLog(QStringLiteral("\tSave Settings on Exit is off, keeping only that..."));
        store.Write(kSettings, QStringLiteral("AlwaysSave"), QStringLiteral("0"));
        store.Write(kSettings, QStringLiteral("FirstRun"), QStringLiteral("0"));
    } else {
        program.DebugLog(QStringLiteral("\tSaving settings to registry..."));
        for (const StoreKey& key : StoreKeys()) {
            switch (key.form) {
            case StoreForm::History: {
                // Each item goes to its indexed key. The removal loop that follows deletes
                // leftover indices, so a shortened list does not reload old entries: three items
                // write Com0 to Com2 and remove Com3 to Com5.
                const QStringList items = key.items(stored);
                const int count = int(items.size());
                for (int i = 0; i < count; ++i)
                    store.Write(key.section, IndexedKey(key, i), items[i]);
                for (int i = count; i < kHistoryKeys; ++i)
                    store.Remove(key.section, IndexedKey(key, i));
                break;
            }
            case StoreForm::MenuItems:
                // Every slot up to Number is written, visible or not; an empty caption reads back
                // as an unused slot.
                for (int i = 0; i < stored.userMenu.Number; ++i)
                    store.Write(key.section, IndexedKey(key, i), stored.userMenu.Caption[i]);
                break;
            default:
                // Every key that reaches this branch has a getter; the two kinds without one,
                // History and MenuItems, are handled above.
                store.Write(key.section, key.key, key.get(stored));
                break;
            }
        }
    }
    // All writes, including the short save, take effect only through this single commit; a failed
    // commit returns Failed.
    if (!store.Commit()) {
        program.DebugLog(QStringLiteral("#Error saving settings to ") +
                         platform::SettingsFilePath(AppTitle));
        return SaveOutcome::Failed;
    }
    program.DebugLog(QStringLiteral("\tcompleted saving settings..."));
    return SaveOutcome::Saved;
}

// The version is read straight from the store, giving empty text when the key is absent.
QString CheckPreviousVersion(const ProgramState& program) {
    program.DebugLog(QStringLiteral("Checking previous version of Morvane..."));
    return platform::ReadSetting(AppTitle, kSettings, QStringLiteral("Prev Version"), QString());
}
