#include "csvlink/LinkCsv.h"

#include "csvlink/CsvReader.h"

namespace csvlink {

namespace {

// Beam columns in slot order: the saved sixteen, then from slot 19 on.
constexpr int kSaved[] = {7, 8, 9, 10, 11, 12, 13, 14, 43, 44, 45, 46, 47, 48, 50, 51};
constexpr int kOthers[] = {6, 15, 35, 36, 49, 52, 53, 54, 55, 80, 81, 82, 83};
constexpr int kFirstOtherSlot = 18; // slot 19, 0-based

} // namespace

QString CsvFields::text(int n) const
{
    if (n < 1 || n > FieldCount())
        throw CsvError(9, QStringLiteral("CsvFields"), QStringLiteral("インデックスが有効範囲にありません。"));
    return Fields[n - 1];
}

int LinkTextIndex(int column)
{
    for (int i = 0; i < int(std::size(kSaved)); ++i)
        if (kSaved[i] == column)
            return i;
    for (int i = 0; i < int(std::size(kOthers)); ++i)
        if (kOthers[i] == column)
            return kFirstOtherSlot + i;
    return -1;
}

QString LinkText(const GirderRecord &girder, int column)
{
    const int i = LinkTextIndex(column);
    return i < 0 ? QString() : girder.LinkTexts[size_t(i)];
}

void SetLinkText(GirderRecord &girder, int column, const QString &text)
{
    const int i = LinkTextIndex(column);
    if (i >= 0)
        girder.LinkTexts[size_t(i)] = text;
}

QString SleeveLinkText(const SleeveRecord &sleeve, int column)
{
    if (column >= 59 && column <= 61)
        return sleeve.LinkTexts[size_t(column - 59)];
    return {};
}

void SetSleeveLinkText(SleeveRecord &sleeve, int column, const QString &text)
{
    if (column >= 59 && column <= 61)
        sleeve.LinkTexts[size_t(column - 59)] = text;
}

} // namespace csvlink
