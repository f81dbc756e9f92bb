#pragma once

#include <QString>

#include <array>

// The results of the one-pin ultimate step search, kept for the whole run
// with every input that produced them, so that the same opening and ring
// checked again (redisplay, reports, remedy search) skips the 1 mm walk.
// Emptied by every catalogue load: no result of an older catalogue is reused.

// Every input the search reads; two searches share an entry only when all
// of them are equal (exact comparison, no tolerance).
struct CheckCacheKey
{
    qint16 KeyDepth = 0;         // D, whole mm (halves to even)
    qint16 KeyWidth = 0;         // B, whole mm
    double KeyTw = 0;
    double KeyTf = 0;
    double KeyR = 0;
    double KeyH = 0;
    double KeyFlangeF = 0;       // bF
    double KeySpan = 0;          // L0, mm
    qint16 KeyDiameter = 0;      // d, whole mm
    double KeyI = 0;
    double KeyTwScaled = 0;      // tw*
    double KeyLoad = 0;          // W, kN/m
    double KeyX = 0;             // X1 of the ultimate state, m
    double KeyStickWidth = 0;    // wsp
    double KeyStickWidthScaled = 0;
    double KeyStickThick = 0;    // tsp
    double KeyStickS1 = 0;
    double KeyDPrime = 0;        // d'
    double KeyCheckRatio = 0;    // ku
    double KeyFh = 0;
    double KeyShearInv = 0;      // ks
    quint8 KeyTypeCode = 0;
    double KeyFlangeF2 = 0;
    double KeyWebF = 0;          // Fw
    double KeyRingF = 0;         // 325
    // Read by the search as well: the end capacities and the ring plate.
    double KeyMue = 0;           // kN·m
    double KeyQueEdge = 0;       // kN
    double KeyMuef = 0;          // kN·m
    double KeyBs = 0;
    double KeyTR = 0;
    int KeyEdition = 0;          // catalogue edition (bs* differs below 17)
    quint8 KeyIsSRC = 0;

    friend bool operator==(const CheckCacheKey &, const CheckCacheKey &) = default;
};

// P1 to P9 of the search: whole millimetres as text, or empty.
using KataPinPositions = std::array<QString, 9>;

struct CheckCacheEntry
{
    CheckCacheKey Key;
    KataPinPositions Text;
};

namespace modVelkorCalc {

// The texts of the earliest entry of the key into texts; false (texts
// untouched) when there is none.
bool Find_CheckCache(const CheckCacheKey &key, KataPinPositions &texts);
void Append_CheckCache(const CheckCacheKey &key, const KataPinPositions &texts);
// Drops every entry. The catalogue loader calls it first on every load.
void Clear_CheckCache();
qsizetype CheckCacheCount();

} // namespace modVelkorCalc
