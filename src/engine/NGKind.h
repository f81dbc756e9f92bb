#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The kinds of NG verdicts. The engine chooses remedies and rings by the
// kind, the lists and reports show its text; stored files hold the text, so
// text and kind convert in exactly one place.
enum class NGKind : std::uint8_t {
    None,           // "なし"
    Lh,             // "Lh_NG": the position
    BeamDepth,      // "はり成NG"
    Eccentricity,   // "e_NG": the height
    Pitch,          // "P_NG"
    PitchEdge,      // "P'_NG"
    Shear,          // "Q_NG"
    WidthThickness, // "幅厚比NG"
    Plastic,        // "塑性化_NG"
    Axial,          // "N_NG"
    Unreinforced,   // "無補強"
    General,        // "NG"
    Unknown,        // any other text
};

// The display and stored text of a kind; "" for Unknown.
QString NGKindText(NGKind kind);
// The kind a text names exactly; Unknown for any other text.
NGKind ParseNGKind(QStringView text);

// Result codes the program tests by number (every code has a kind; see
// modVelkorCalc::Get_NGKind).
namespace ResultCode {
constexpr std::uint8_t OK = 0;
constexpr std::uint8_t Eccentricity = 5;    // the height, "e_NG"
constexpr std::uint8_t PitchTwoD = 7;       // P >= 2.0d not kept
constexpr std::uint8_t PitchEdge = 8;       // P' >= 50 mm not kept
constexpr std::uint8_t Shear = 12;          // sQd > Qash
constexpr std::uint8_t Other = 13;          // hand-given stresses fail, among others
constexpr std::uint8_t WebRatio = 14;       // web width-thickness ratio
constexpr std::uint8_t PlasticZone = 16;
constexpr std::uint8_t NoZone = 17;         // no placement zone found
constexpr std::uint8_t Taper = 23;
constexpr std::uint8_t Unreinforced = 28;
} // namespace ResultCode
