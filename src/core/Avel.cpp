#include "core/Avel.h"

#include "core/TextFile.h"

#include <algorithm>

#include <QFile>

#include <limits>
#include <utility>

namespace modAvel {

bool IncLng(std::int32_t &counter)
{
    if (counter == std::numeric_limits<std::int32_t>::max())
        return false;
    ++counter;
    return true;
}

bool AddLngArray(std::int32_t &count, std::vector<std::int32_t> &values, std::int32_t value)
{
    if (count == std::numeric_limits<std::int32_t>::max() || count < -1)
        return false;
    ++count;
    values.resize(std::size_t(count) + 1);
    values[std::size_t(count)] = value;
    return true;
}

void KillFileSafe(const QString &path)
{
    QFile::remove(path);
}

bool CopyFileSafe(const QString &source, const QString &target)
{
    QByteArray bytes;
    if (core::TextFile::readBytes(source, bytes) != core::FileStatus::Ok)
        return false;
    return core::TextFile::writeBytes(target, bytes) == core::FileStatus::Ok;
}

void InsertSortDbl(std::int32_t count, std::vector<double> &values)
{
    if (values.empty() || (count > 0 && std::size_t(count) >= values.size()))
        return;
    values[0] = -1.79769313486231E+308;
    for (std::int32_t i = 2; i <= count; ++i) {
        const double v = values[i];
        std::int32_t j = i - 1;
        // The sentinel ends the walk for every ordinary value; j >= 1 also
        // stops it for a value below the sentinel.
        while (j >= 1 && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

void QuickSortDbl(std::vector<double> &values)
{
    if (values.empty())
        return;
    std::sort(values.begin() + 1, values.end());
    // Slot 0 holds the insertion sort's sentinel afterwards, as callers see it.
    values[0] = -1.79769313486231E+308;
}

} // namespace modAvel
