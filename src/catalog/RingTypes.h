#pragma once

#include <QString>
#include <QVector>

// The fixed vocabulary of ring type codes (1 to 15): display order, letters
// and the composition of ring marks ("150A", "P150", "150R+S").
//
// Codes 7, 13 and 15 are free-text models: their mark is the catalogue's own
// text, never composed. Code 0 is a model of unrecognised kind (no letter).
namespace modVelkor {

// Type codes the program tests by number.
namespace RingType {
constexpr quint8 FreeText = 7;       // a model named by its own text
constexpr quint8 BPlusS = 12;        // "B+S": offered only where the engine chooses it
constexpr quint8 FreeTextSecond = 13;
constexpr quint8 P = 14;             // "P" and the size
constexpr quint8 FreeTextP = 15;     // a P model named by its own text
} // namespace RingType

// Codes 7, 13 and 15: the mark is the catalogue's own text.
bool IsFreeTextType(quint8 typeCode);

// Fills order[1..15] with the type codes in display order (slot 0 unused)
// and returns 15.
int Get_TypeOrder(QVector<quint8> &order);

// The letter of a type code; empty for 0, 7, 13, 15 and codes above 15.
QString Get_TypeLetter(quint8 typeCode);

// The ring mark of a model: the own text for codes 7, 13 and 15, "P" and the
// size for code 14, else the size followed by the letter.
QString Get_RingMark(double size, quint8 typeCode, const QString &ownText);

// As Get_RingMark, with "NG_" in front when ngFlag is not 0.
QString Get_RingMarkNG(double size, quint8 typeCode, quint8 ngFlag, const QString &ownText);

} // namespace modVelkor
