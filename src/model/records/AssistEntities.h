#pragma once

#include <QString>

#include <array>

// Assist entities of the drawing-reading tool. They pass unchanged from the
// data file read to the data file written; nothing here draws or edits them.

struct AssistLineRecord
{
    qint32 FloorID = 0;
    qint32 AssistID = 0;
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;

    friend bool operator==(const AssistLineRecord &, const AssistLineRecord &) = default;
};

struct AssistCircleRecord
{
    qint32 FloorID = 0;
    qint32 AssistID = 0;
    double CenterX = 0;
    double CenterY = 0;
    double Radius = 0;

    friend bool operator==(const AssistCircleRecord &, const AssistCircleRecord &) = default;
};

struct AssistArcRecord
{
    qint32 FloorID = 0;
    qint32 AssistID = 0;
    std::array<double, 5> ArcData{}; // as the tool wrote it, never interpreted

    friend bool operator==(const AssistArcRecord &, const AssistArcRecord &) = default;
};

struct AssistTextRecord
{
    qint32 FloorID = 0;
    qint32 AssistID = 0;
    qint32 DrawingRef = 0;
    double X = 0;
    double Y = 0;
    double TextValue1 = 0;
    double TextValue2 = 0;
    double TextValue3 = 0;
    double TextValue4 = 0;
    quint8 TextStyle = 0;
    quint8 FontNo = 0;
    QString Text;
    QString FontName;

    friend bool operator==(const AssistTextRecord &, const AssistTextRecord &) = default;
};
