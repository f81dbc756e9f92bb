#pragma once

#include <QString>

// The options that select the ring candidates of one run and reach every check.
struct CandidateOptions
{
    bool CandidateFlag = false; // argument 1 of the engine entry; read by the end-zone fallback
    QString MarkFilter;         // "" = every ring of the diameter
    quint8 AllowTypeJ = 0;      // 0 drops type 1
    quint8 AllowTypeM = 0;      // 0 drops type 4 for 100 <= d <= 300

    friend bool operator==(const CandidateOptions &, const CandidateOptions &) = default;
};
