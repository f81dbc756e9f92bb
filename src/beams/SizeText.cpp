/*
 * Checks and normalises '*'-joined H section size texts: normalising rewrites exactly four parts
 * as number text, and matching compares whole-millimetre dimensions from four leading ones down to
 * one.
 */
#include "beams/SizeText.h"

#include "core/ComProc.h"
#include "core/NumberText.h"

#include <array>

namespace beams {

namespace {

std::array<qint32, 4> wholeDimensions(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('*'));
    std::array<qint32, 4> d{};
    for (int i = 0; i < 4; ++i)
        d[std::size_t(i)] = zPBComProc::CLngSafe(parts.value(i));
    return d;
}

} // namespace

QString NormalizeSizeText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('*'));
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << core::NumberText(zPBComProc::CDblSafe(parts.value(i)));
    return out.join(QLatin1Char('*'));
}

int FindSizeIndex(const QStringList &items, const QString &text)
{
    if (items.isEmpty())
        return -1;
    const std::array<qint32, 4> wanted = wholeDimensions(text);
    // Four, then three, two and one leading dimensions alike.
    for (int alike = 4; alike >= 1; --alike) {
        for (int i = 0; i < items.size(); ++i) {
            const std::array<qint32, 4> item = wholeDimensions(items[i]);
            // Within each pass the first matching item wins: "400*200*9*12" against "400*200*8*13"
            // and "400*200*9*14" fails all four, then matches three at index 1.
            if (std::equal(item.begin(), item.begin() + alike, wanted.begin()))
                return i;
        }
    }
    return 0;
}

} // namespace beams
