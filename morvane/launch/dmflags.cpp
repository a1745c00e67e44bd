/*
 * Computes the dmflags number from the flag boxes of the launch settings and decodes a number back
 * into the boxes. Each standard box i stands for bit 1 << i, flipped by kInverted; the mod pages
 * add fixed single-bit values above 32768, so they never overlap the standard bits. DMFlags is the
 * base of every mod sum, so each of those also checks the extra value and may reset it.
 * RefreshDMFlags and ExtraDMFlagCaption turn the sums into frame captions, and SetDMFlags with
 * SetFlag and ApplyTeamBoxRule runs the other way.
 */
#include "launch/dmflags.h"

#include "launch/activemod.h"
#include "launch/leadingnumber.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Boxes whose bit forbids what the box enables: the bit is set while the box is unchecked.
// "Freindly Fire" (8) is one of them: 256 is the bit with which Quake 2 forbids friendly fire.
constexpr std::array<bool, 16> kInverted = {true, true,  false, true, false, false, false, false,
                                            true, false, false, true, false, false, false, false};
constexpr int kSkinTeams = 6;
constexpr int kModelTeams = 7;

// One value per MAD box, in box order, matched index by index in CheckedSum.
constexpr std::array<double, 5> kMADValues = {1048576, 2097152, 4194304, 8388608, 16777216};
// The fourth CTF box ("Weapons Stay") is kept with the settings but adds nothing.
constexpr std::array<double, 4> kMADCTFValues = {131072, 262144, 524288, 0};
constexpr std::array<double, 3> kArmourValues = {65536, 131072, 262144};
constexpr double kEntitiesRandomMaps = 65536;

// Adds values[i] for each box i whose state is exactly 1; any other state adds nothing.
template <std::size_t N>
double CheckedSum(const std::array<int, N>& boxes, const std::array<double, N>& values) {
    double sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (boxes[i] == 1) {
            sum += values[i];
        }
    }
    return sum;
}

} // namespace

double DMFlags(LaunchSettings& settings, Prompter& prompter) {
    double value = 0;
    for (int i = 0; i < 16; ++i) {
        // A box adds its bit when its checked state differs from its inverted flag. Box 2, checked
        // and not inverted, adds 4; box 0, inverted, adds 1 only while unchecked.
        if ((settings.chkDMFlag[i] == 1) != kInverted[i]) {
            value += double(1 << i);
        }
    }
    const double extra = ExtraDMFlag(settings);
    if (std::isfinite(extra)) {
        value += extra;
    } else {
        // The sum goes back without the extra value, and the reset below keeps later calls from
        // finding the same oversized text again.
        prompter.Message(
            Prompter::Icon::Information, QStringLiteral("Value To Big"),
            QStringLiteral("The value entered exeeds the maximum allowed by Morvane, but "
                           "because this value\r\nis far larger than the maximum for Quake2 "
                           "then there should you be no reason to do this"));
        settings.txtExtraDMFlag = QStringLiteral("0");
    }
    return value;
}

double ExtraDMFlag(const LaunchSettings& settings) {
    // The extra text counts only while its box holds exactly 1.
    return settings.chkExtraDMFlag == 1 ? LeadingNumber(settings.txtExtraDMFlag) : 0;
}

double MADCTFDMFlags(const LaunchSettings& settings) {
    // The fourth CTF value is 0, so that box changes nothing even while checked.
    return settings.chkMADCTF == 1 ? CheckedSum(settings.chkMADCTFDMFlags, kMADCTFValues) : 0;
}

double MADDMFlags(LaunchSettings& settings, Prompter& prompter) {
    return DMFlags(settings, prompter) + CheckedSum(settings.chkMADDMFlags, kMADValues) +
           MADCTFDMFlags(settings);
}

double ArmourDMFlags(LaunchSettings& settings, Prompter& prompter) {
    return DMFlags(settings, prompter) + CheckedSum(settings.chkArmourBackDMFlags, kArmourValues);
}

double EntitiesDMFlags(LaunchSettings& settings, Prompter& prompter) {
    return DMFlags(settings, prompter) + (settings.chkEntRandomMaps == 1 ? kEntitiesRandomMaps : 0);
}

// Armour is tested first, then MAD, then Entities, so only one page's values are added even when
// more than one reports itself active.
double PatchDMFlags(LaunchSettings& settings, Prompter& prompter) {
    if (ArmourActive(settings)) {
        return ArmourDMFlags(settings, prompter);
    }
    if (MADActive(settings)) {
        return MADDMFlags(settings, prompter);
    }
    if (EntitiesActive(settings)) {
        return EntitiesDMFlags(settings, prompter);
    }
    return DMFlags(settings, prompter);
}

bool SetDMFlags(LaunchSettings& settings, double value) {
    if (!std::isfinite(value)) {
        return false;
    }
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const double rounded = std::nearbyint(value);
    // The range test comes before the cast because converting an out-of-range double to an integer
    // is undefined behaviour. Rounding comes first, so 2.5 decodes as 2 and 3.5 as 4.
    if (rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max())) {
        return false;
    }
    const auto number = static_cast<qint32>(rounded);
    // Only bits 0 to 15 are read, so any higher bits in the number leave every box alone.
    for (int i = 0; i < 16; ++i) {
        // Boxes are set in index order, and each one runs the team rule. For 192 (bits 6 and 7),
        // box 6 is checked and clears box 7, then box 7 is checked and clears box 6, so Model
        // Teams ends up checked.
        SetFlag(settings, i, number, qint32(1) << i, kInverted[i]);
    }
    return true;
}

void SetFlag(LaunchSettings& settings, int index, qint32 number, qint32 bitValue, bool inverted) {
    const bool bitSet = (number & bitValue) != 0;
    settings.chkDMFlag[index] = bitSet != inverted ? 1 : 0;
    ApplyTeamBoxRule(settings, index);
}

void ApplyTeamBoxRule(LaunchSettings& settings, int index) {
    // Only a newly checked team box clears the other one; unchecking either box leaves its partner
    // as it is.
    if (index == kSkinTeams && settings.chkDMFlag[kSkinTeams] == 1) {
        settings.chkDMFlag[kModelTeams] = 0;
    } else if (index == kModelTeams && settings.chkDMFlag[kModelTeams] == 1) {
        settings.chkDMFlag[kSkinTeams] = 0;
    }
}

QString FormatFlagValue(double value) {
    // The 'f' format with the shortest precision prints whole sums without an exponent or trailing
    // zeros, so 1048576 shows as "1048576".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// DMFlags runs three times here: once directly and once each inside the MAD and Armour sums. Only
// the first can show "Value To Big", since that call resets txtExtraDMFlag to "0" before the
// others read it.
DMFlagCaptions RefreshDMFlags(LaunchSettings& settings, Prompter& prompter) {
    DMFlagCaptions captions;
    captions.deathmatch =
        QStringLiteral("Deathmatch Flags : ") + FormatFlagValue(DMFlags(settings, prompter));
    captions.mad =
        QStringLiteral("MAD DMFlags : ") + FormatFlagValue(MADDMFlags(settings, prompter));
    captions.armour = QStringLiteral("Armour Back DMFlags : ") +
                      FormatFlagValue(ArmourDMFlags(settings, prompter));
    return captions;
}

QString ExtraDMFlagCaption(LaunchSettings& settings, Prompter& prompter) {
    return QStringLiteral("Deathmatch Flags :") + FormatFlagValue(DMFlags(settings, prompter));
}
