#pragma once

#include <QString>

#include <array>

// Index of each of the ten design stresses in SleeveRecord::DesignStress and
// SleeveRecord::ManualStress (the data file's elements 1 to 10).
enum StressIndex : int {
    kMdl = 0, kQdl, kMds1, kQds1, kMds2, kQds2, kMdu1, kQdu1, kMdu2, kQdu2,
};
inline constexpr int kStressCount = 10;

// One web opening. Default-constructed it is all 0 and empty.
// Arrays are 0-based. Fields not written to the data file are marked
// "unsaved"; NGAssigned and ReferenceNote belong to the main window's NG model
// assignment and live in memory only.
struct SleeveRecord
{
    qint32 FloorID = 0;
    qint32 GirderID = 0;
    qint32 SleeveID = 0;
    qint32 SleeveNo1 = 0;
    qint32 SleeveNo2 = 0;
    double Position = 0; // Lh
    double Diameter = 0; // d
    double Level = 0;
    double Height = 0;   // E
    qint32 RingNo = 0;   // type code of the assigned ring, 0 none
    double RingSize = 0;
    quint8 NGCode = 0;
    qint32 NGRingType = 0;
    QString RingMark;
    quint8 SleeveKeptFlag1 = 0;
    quint8 SleeveKeptFlag2 = 0;
    quint8 SleeveKeptFlag3 = 0;
    quint8 RingLock = 0;
    quint8 JointCheck = 0;
    std::array<double, kStressCount> DesignStress{}; // only Mdl..Qds1, Mdu1, Qdu1 saved
    quint8 SleeveKeptFlag4 = 0;
    std::array<double, kStressCount> ManualStress{};
    quint8 ShowFigOnNG = 0;
    double CandidateValue = 0;
    double SleeveKeptValue1 = 0;
    double SleeveKeptValue2 = 0;
    qint32 NGNo = 0; // 1..9999, 0 none
    quint8 NoPrint = 0;
    QString NoteText1;
    QString NoteText2;
    std::array<QString, 4> LinkTexts; // unsaved
    quint8 AutoStress = 0;
    QString LinkText5;                // unsaved
    quint8 NGAssigned = 0;            // unsaved
    QString ReferenceNote;            // unsaved

    friend bool operator==(const SleeveRecord &, const SleeveRecord &) = default;
};
