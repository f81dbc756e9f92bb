#pragma once

#include <QString>

// One entry of the project's NG list; only loaded and saved.
struct NGInfoEntry
{
    qint32 NGInfoNumber = 0;
    QString NGInfoText;

    friend bool operator==(const NGInfoEntry &, const NGInfoEntry &) = default;
};
