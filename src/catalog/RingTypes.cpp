/*
 * Type codes map to a display order, a letter and a mark. Get_RingMark builds a mark from
 * IsFreeTextType and Get_TypeLetter, and Get_RingMarkNG wraps Get_RingMark.
 */
#include "catalog/RingTypes.h"

#include "core/NumberText.h"

#include <array>

namespace modVelkor {

bool IsFreeTextType(quint8 typeCode)
{
    return typeCode == RingType::FreeText || typeCode == RingType::FreeTextSecond || typeCode == RingType::FreeTextP;
}

int Get_TypeOrder(QVector<quint8> &order)
{
    // P follows the generated S; R+S comes before B.
    static constexpr std::array<quint8, 15> displayOrder{1, 2, 3, 4, 5, 6, 7, 8, 14, 9, 11, 10, 12, 13, 15};
    // Size is 16 so indexes match the 1-based slots, and slot 0 is zeroed. For example, order[9]
    // becomes 14, so P is listed right after the generated S (8).
    order.fill(0, int(displayOrder.size()) + 1);
    for (int i = 0; i < int(displayOrder.size()); ++i)
        order[i + 1] = displayOrder[i];
    return int(displayOrder.size());
}

QString Get_TypeLetter(quint8 typeCode)
{
    switch (typeCode) {
    case 1: return QStringLiteral("J");
    case 2: return QStringLiteral("C");
    case 3:
    case 8: return QStringLiteral("S");
    case 4: return QStringLiteral("M");
    case 5: return QStringLiteral("A");
    case 6:
    case 10: return QStringLiteral("B");
    case 9: return QStringLiteral("R");
    case 11: return QStringLiteral("R+S");
    case 12: return QStringLiteral("B+S");
    case 14: return QStringLiteral("P");
    default: return QString();
    }
}

QString Get_RingMark(double size, quint8 typeCode, const QString &ownText)
{
    if (IsFreeTextType(typeCode))
        return ownText;
    const QString sizeText = core::NumberText(size);
    if (typeCode == RingType::P)
        return Get_TypeLetter(typeCode) + sizeText;
    // Size 150 with code 6 gives "150B". Code 0 or any code above 15 has an empty letter, so the
    // mark is the bare size text.
    return sizeText + Get_TypeLetter(typeCode);
}

QString Get_RingMarkNG(double size, quint8 typeCode, quint8 ngFlag, const QString &ownText)
{
    const QString mark = Get_RingMark(size, typeCode, ownText);
    // The prefix goes on free-text marks as well, so code 7 with ngFlag 1 gives "NG_" followed by
    // the catalogue's own text.
    return ngFlag != 0 ? QStringLiteral("NG_") + mark : mark;
}

} // namespace modVelkor
