/*
 * Reads and writes profiles through one table of fields that gives each value its record number,
 * its written form and a get/set pair on ProfileData. The table's order is the file layout.
 * WriteProfile walks it to build CR LF records of comma-separated values, quoting texts and
 * refusing any it could not read back. ReadProfile walks the same table, takes one field at a time
 * from a FieldReader and stops cleanly only where an older file may end. Once reading has passed
 * record 2, the deathmatch flag boxes are set from the flags value less the extra value.
 */
#include "persist/profilefile.h"

#include "launch/dmflags.h"
#include "platform/localtext.h"
#include "platform/windows1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// How a field is written. Only Text fields are quoted, and the reader rejects a quoted value for
// any other form.
enum class Form { Text, Integer, Bool, Number };

// One value of a profile. `get` renders it for writing, and `set` parses and stores it, returning
// false without storing when the text is not valid.
struct Field {
    int record;
    Form form;
    std::function<QString(const ProfileData&)> get;
    std::function<bool(ProfileData&, const QString&)> set;
    // A text's field as the user knows it, for a refusal.
    QString name = QString();
};

// Records 1 to 6 always; then the groups that start at these records.
constexpr int kGroupStarts[] = {7, 8, 12, 15};
// The record of the deathmatch flags value and the extra value.
constexpr int kFlagsRecord = 2;

// The regex allows at most six digits, so toInt cannot overflow before the range check. The range
// keeps values within a signed 16-bit integer. For example, "40000" matches the pattern but is
// refused by the range, and "+7" gives 7. An empty text fails the pattern.
std::optional<int> ReadInteger(const QString& text) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{1,6}$"));
    if (!integer.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}

// Only these two markers are accepted, in any case. For example, "#true#" gives true, while "1" or
// "TRUE" gives nothing.
std::optional<bool> ReadBool(const QString& text) {
    if (text.compare(QStringLiteral("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString BoolText(bool value) {
    return value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}

// Builds a generic lambda that returns a reference to the named member. It works on both `const
// ProfileData&` (for get) and `ProfileData&` (for set), because `auto&` keeps the const.
#define FIELD(path)                                                                                \
    [](auto& d) -> auto& {                                                                         \
        return d.path;                                                                             \
    }

// A text accepts anything the reader gives, so its setter never fails. Its name is kept for
// WriteProfile's refusal message.
template <typename F> Field Text(int record, const char* name, F field) {
    return {record, Form::Text, [field](const ProfileData& d) { return field(d); },
            [field](ProfileData& d, const QString& v) {
                field(d) = v;
                return true;
            },
            QString::fromUtf8(name)};
}

// A check box value: 0, 1 or 2.
template <typename F> Field Box(int record, F field) {
    // A value outside 0 to 2, such as "3", is refused and leaves the field as it was.
    return {record, Form::Integer,
            [field](const ProfileData& d) { return QString::number(field(d)); },
            [field](ProfileData& d, const QString& v) {
                const std::optional<int> value = ReadInteger(v);
                if (!value || *value < 0 || *value > 2)
                    return false;
                field(d) = *value;
                return true;
            }};
}

// An option on or off, written as -1 or 0.
template <typename F> Field Option(int record, F field) {
    // The writer always emits -1 for on, but the reader takes any integer in range. For example,
    // "1" reads as on and is written back as "-1".
    return {record, Form::Integer,
            [field](const ProfileData& d) {
                return field(d) ? QStringLiteral("-1") : QStringLiteral("0");
            },
            [field](ProfileData& d, const QString& v) {
                const std::optional<int> value = ReadInteger(v);
                if (value)
                    field(d) = *value != 0;
                return value.has_value();
            }};
}

template <typename F> Field Integer(int record, F field) {
    return {record, Form::Integer,
            [field](const ProfileData& d) { return QString::number(field(d)); },
            [field](ProfileData& d, const QString& v) {
                const std::optional<int> value = ReadInteger(v);
                if (value)
                    field(d) = *value;
                return value.has_value();
            }};
}

// The order of these entries and their record numbers make up the file format. Moving, adding or
// removing an entry changes which value each position of a file is read into.
std::vector<Field> BuildFields() {
    std::vector<Field> f;
    f.push_back(Option(1, FIELD(options.AlwaysSave)));
    f.push_back(Option(1, FIELD(options.CheckAllErrors)));
    f.push_back(Text(1, "When creating autoexec.cfg always include this command",
                     FIELD(options.AlwaysIncCommand)));
    f.push_back(
        Text(1, "When running Quake always execute this file", FIELD(options.AlwaysExecCFG)));
    f.push_back(Text(1, "CD drive", FIELD(options.CDLetter)));
    f.push_back(Text(1, "Map", FIELD(settings.cboMapName)));
    f.push_back(Text(1, "Max Clients", FIELD(settings.txtMaxPlayers)));
    f.push_back(Text(1, "Frag Limit", FIELD(settings.txtFrag)));
    f.push_back(Text(1, "Time Limit", FIELD(settings.txtTime)));
    f.push_back(Text(1, "Game dir", FIELD(settings.cboPatchName)));
    f.push_back(Option(1, FIELD(options.CheckForMaps)));
    f.push_back(Option(1, FIELD(options.AutoJoin)));
    f.push_back(Box(1, FIELD(settings.chkMPOptions)));
    f.push_back(Box(1, FIELD(settings.chkCloseOnRun)));
    // One flag drives two settings: it is written from DedicatedServer alone, and on reading,
    // ListenServer is set to the opposite.
    f.push_back({1, Form::Bool,
                 [](const ProfileData& d) { return BoolText(d.settings.DedicatedServer); },
                 [](ProfileData& d, const QString& v) {
                     const std::optional<bool> dedicated = ReadBool(v);
                     if (!dedicated)
                         return false;
                     d.settings.DedicatedServer = *dedicated;
                     d.settings.ListenServer = !*dedicated;
                     return true;
                 }});
    f.push_back(Option(1, FIELD(options.DelAllMapFiles)));
    f.push_back(Option(1, FIELD(options.AddIDMaps)));
    f.push_back(Box(1, FIELD(settings.chkPassword)));
    f.push_back(Text(1, "Password", FIELD(settings.txtPassword)));
    f.push_back({1, Form::Bool,
                 [](const ProfileData& d) { return BoolText(d.options.AutoCreateAutoexec); },
                 [](ProfileData& d, const QString& v) {
                     const std::optional<bool> value = ReadBool(v);
                     if (value)
                         d.options.AutoCreateAutoexec = *value;
                     return value.has_value();
                 }});

    f.push_back({2, Form::Number, [](const ProfileData& d) { return FormatFlagValue(d.dmflags); },
                 [](ProfileData& d, const QString& v) {
                     static const QRegularExpression number(
                         QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
                     bool ok = number.match(v).hasMatch();
                     const double value = ok ? v.toDouble(&ok) : 0;
                     if (ok)
                         d.dmflags = value;
                     return ok;
                 }});
    // Record 2 holds the extra-value box and text. Record 7 repeats the same two fields in the
    // opposite order, so when a file has record 7, its values overwrite these on reading.
    f.push_back(Box(2, FIELD(settings.chkExtraDMFlag)));
    f.push_back(Text(2, "Deathmatch Flags extra value", FIELD(settings.txtExtraDMFlag)));

    f.push_back(Integer(3, FIELD(options.allow_download)));
    f.push_back(Integer(3, FIELD(options.allow_download_players)));
    f.push_back(Integer(3, FIELD(options.allow_download_models)));
    f.push_back(Integer(3, FIELD(options.allow_download_sounds)));
    f.push_back(Integer(3, FIELD(options.allow_download_maps)));
    f.push_back(Integer(4, FIELD(options.flood_msgs)));
    f.push_back(Integer(4, FIELD(options.flood_persecond)));
    f.push_back(Integer(4, FIELD(options.flood_waitdelay)));
    f.push_back(Integer(4, FIELD(options.filterban)));

    // The host/join choice is stored as one flag. It is written from optHost[0], and on reading it
    // sets the pair to {host, !host}.
    f.push_back({5, Form::Bool,
                 [](const ProfileData& d) { return BoolText(d.settings.optHost[0]); },
                 [](ProfileData& d, const QString& v) {
                     const std::optional<bool> host = ReadBool(v);
                     if (host)
                         d.settings.optHost = {*host, !*host};
                     return host.has_value();
                 }});
    f.push_back(Text(5, "Hostname", FIELD(settings.cboHostName)));
    f.push_back(Text(6, "Additonal Command Line Paramaters", FIELD(settings.cboAddidCommand)));

    f.push_back(Text(7, "Deathmatch Flags extra value", FIELD(settings.txtExtraDMFlag)));
    f.push_back(Box(7, FIELD(settings.chkExtraDMFlag)));

    f.push_back(Text(8, "ArmourBack game dir", FIELD(settings.cboArmourGame)));
    f.push_back(Box(8, FIELD(settings.chkArmourGame)));
    f.push_back(Box(9, FIELD(settings.chkArmourArena)));
    f.push_back(Box(9, FIELD(settings.chkArmourCapture)));
    // Three boxes, for indexes 0 to 2. `i` is captured by value so that each lambda keeps its own
    // index.
    for (int i = 0; i < 3; ++i)
        f.push_back(Box(
            10, [i](auto& d) -> auto& { return d.settings.chkArmourBackDMFlags[i]; }));
    f.push_back(Text(11, "Max Number of Teams", FIELD(settings.txtArmourMaxNumTeams)));
    f.push_back(Text(11, "Max Team Size", FIELD(settings.txtArmourMaxTeamSize)));
    f.push_back(Text(11, "Max Number of Powerups", FIELD(settings.txtMaxRunes)));

    f.push_back(Text(12, "MAD game dir", FIELD(settings.cboMADGame)));
    f.push_back(Box(12, FIELD(settings.chkMADGame)));
    // The same pattern as the boxes of record 10, for the three MAD flags kept in a profile.
    for (int i = 0; i < 3; ++i)
        f.push_back(Box(
            13, [i](auto& d) -> auto& { return d.settings.chkMADDMFlags[i]; }));
    f.push_back(Text(14, "MAD Map Cycle File", FIELD(settings.txtMAD_MapFile)));
    f.push_back(Text(14, "MAD MOTD File", FIELD(settings.txtMAD_MOTD)));

    f.push_back(Text(15, "Entities game dir", FIELD(settings.cboEntitiesGame)));
    f.push_back(Box(15, FIELD(settings.chkEntitiesGame)));
    f.push_back(Box(16, FIELD(settings.chkEntRandomMaps)));
    f.push_back(Text(16, "Entities Map Cycle File", FIELD(settings.txtEnt_MapsFile)));
    f.push_back(Text(16, "Entities MOTD File", FIELD(settings.txtEntMOTD)));
    return f;
}

#undef FIELD

// The table is built once, on the first call, and shared by reading and writing after that.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = BuildFields();
    return fields;
}

bool IsLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Takes the fields of a profile one after another; commas and line ends both separate them,
// with blanks allowed around them.
class FieldReader {
  public:
    // The reader does not know about records. Line ends count only as separators, so fields are
    // matched to the table by position alone.
    explicit FieldReader(QString text) : text_(std::move(text)) {}

    // Whether nothing but blanks and line ends is left.
    bool AtEnd() const {
        // isSpace also covers line ends and other Unicode spaces, so a file ending in blank lines
        // counts as ended.
        for (qsizetype i = pos_; i < text_.size(); ++i) {
            if (!text_[i].isSpace())
                return false;
        }
        return true;
    }

    // The next field; nothing past the end or for a text whose closing quote is missing.
    // `quoted` tells whether it was written as a text. A text ends at a double quote that only
    // blanks separate from a comma, a line end or the end of the file, and never spans a line
    // end.
    std::optional<QString> Next(bool& quoted) {
        // Leading blanks are dropped before the first character decides whether the field is
        // quoted.
        SkipBlanks();
        if (pos_ >= text_.size())
            return std::nullopt;
        QString value;
        quoted = text_[pos_] == QLatin1Char('"');
        if (quoted) {
            // The scan skips inner quotes that are not followed by a separator. For example, in
            // `"exec "custom.cfg"",5` only the last quote is followed by a comma, so the value is
            // `exec "custom.cfg"`.
            qsizetype close = pos_ + 1;
            while (close < text_.size() &&
                   !(text_[close] == QLatin1Char('"') && EndsField(close + 1))) {
                if (IsLineEnd(text_[close]))
                    return std::nullopt;
                ++close;
            }
            // The end was reached without a closing quote that ends a field, so the quoted value
            // is incomplete.
            if (close >= text_.size())
                return std::nullopt;
            value = text_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            SkipBlanks();
        } else {
            qsizetype end = pos_;
            while (end < text_.size() && text_[end] != QLatin1Char(',') && !IsLineEnd(text_[end]))
                ++end;
            // An unquoted value runs to the next comma or line end and is trimmed. Two commas in a
            // row therefore give an empty value, which every non-Text setter refuses.
            value = text_.mid(pos_, end - pos_).trimmed();
            pos_ = end;
        }
        // At most one separator is consumed: a comma, a CR LF pair, a lone CR or a lone LF.
        SkipSeparator();
        return value;
    }

  private:
    // Whether only blanks stand between `from` and a comma, a line end or the end.
    bool EndsField(qsizetype from) const {
        while (from < text_.size() && IsBlank(text_[from]))
            ++from;
        return from == text_.size() || text_[from] == QLatin1Char(',') || IsLineEnd(text_[from]);
    }

    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
    }

    void SkipSeparator() {
        if (pos_ >= text_.size())
            return;
        if (text_[pos_] == QLatin1Char(',')) {
            ++pos_;
        } else if (text_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n'))
                ++pos_;
        } else if (text_[pos_] == QLatin1Char('\n')) {
            ++pos_;
        }
    }

    QString text_;
    qsizetype pos_ = 0;
};

// What a text holds that the reader would not give back; empty when it can be stored.
QString Unstorable(const QString& text) {
    // Line breaks are refused because a quoted value may not span a line end on reading.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return QStringLiteral("a line break");
    // A quote with only blanks before a comma would end the value early on reading. For example,
    // `a", b` would read back as `a`.
    static const QRegularExpression quoteThenComma(QStringLiteral("\"[ \\t]*,"));
    if (text.contains(quoteThenComma))
        return QStringLiteral("a double quote followed by a comma (\",)");
    return QString();
}

// The boxes take record 2's number without the extra value, which DMFlags added to it. The
// extra value is the one the profile ends with (record 7 repeats it), which the window keeps,
// so that saving the loaded profile gives back the same number.
bool SetFlagBoxes(ProfileData& data) {
    // A non-finite extra value counts as 0. For example, with dmflags 1040 and an extra value of
    // 16, the boxes are set from 1024.
    const double extra = ExtraDMFlag(data.settings);
    return SetDMFlags(data.settings, data.dmflags - (std::isfinite(extra) ? extra : 0));
}

} // namespace

ProfileEncoding ProfileEncodingOf(const QByteArray& bytes) {
    // The result is Local when the bytes pass IsLocalText, and Windows1252 otherwise.
    return platform::IsLocalText(bytes) ? ProfileEncoding::Local : ProfileEncoding::Windows1252;
}

// A refusal stops the build at the first unstorable text, so nothing partial is returned.
// `refused` is filled only when it is not null.
std::optional<QByteArray> WriteProfile(const ProfileData& data, UnstorableText* refused) {
    QString text;
    int record = 1;
    bool first = true;
    for (const Field& field : Fields()) {
        // A change of record number ends the current line and restarts the comma count. A record's
        // first field gets no leading comma.
        if (field.record != record) {
            text += QStringLiteral("\r\n");
            record = field.record;
            first = true;
        }
        if (!first)
            text += QLatin1Char(',');
        first = false;
        const QString value = field.get(data);
        if (field.form == Form::Text) {
            const QString unstorable = Unstorable(value);
            if (!unstorable.isEmpty()) {
                if (refused)
                    *refused = {field.name, unstorable};
                return std::nullopt;
            }
            text += QLatin1Char('"') + value + QLatin1Char('"');
        } else {
            text += value;
        }
    }
    // Every record, the last one included, ends in CR LF.
    text += QStringLiteral("\r\n");
    if (data.encoding == ProfileEncoding::Windows1252) {
        // When a text has no Windows-1252 form, the conversion gives nothing and the local 8-bit
        // encoding is used instead.
        if (std::optional<QByteArray> bytes = platform::ToWindows1252(text))
            return bytes;
    }
    return text.toLocal8Bit();
}

bool ReadProfile(const QByteArray& bytes, ProfileData& data) {
    // The encoding found here is kept in `data`, so that writing the profile back uses the same
    // encoding.
    data.encoding = ProfileEncodingOf(bytes);
    FieldReader reader(data.encoding == ProfileEncoding::Local ? QString::fromLocal8Bit(bytes)
                                                               : platform::FromWindows1252(bytes));
    int record = 1;
    // Once reading has passed record 2, the flag boxes are set on every exit, a failed read
    // included. SetFlagBoxes is always evaluated first, so its failure also turns the result
    // false.
    const auto finish = [&](bool read) {
        return record > kFlagsRecord ? SetFlagBoxes(data) && read : read;
    };
    for (const Field& field : Fields()) {
        if (field.record != record) {
            record = field.record;
            // Only a group start lets the file end here. For example, a file holding records 1 to
            // 6 returns true when record 7 begins, while a file cut at record 9 fails in Next.
            if (std::find(std::begin(kGroupStarts), std::end(kGroupStarts), record) !=
                    std::end(kGroupStarts) &&
                reader.AtEnd())
                return finish(true);
        }
        bool quoted = false;
        const std::optional<QString> value = reader.Next(quoted);
        // Three cases fail: a missing value, a quoted value for a non-Text field, or a value the
        // setter refuses. Fields before that one stay set.
        if (!value || (quoted && field.form != Form::Text) || !field.set(data, *value))
            return finish(false);
    }
    // Text after the last field of record 16 is never examined.
    return finish(true);
}
