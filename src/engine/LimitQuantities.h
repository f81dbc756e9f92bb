#pragma once

#include <QString>

// Limit positions of the placement routines, the coefficients of their
// quadratics and the method-2 ultimate quantities, mm unless noted.
struct LimitQuantities
{
    double Lh1Uncorrected = 0; // 補正しないLh1: end distance rounded up
    double EndDistance = 0;    // the same value, kept before any joint-zone waiver
    double Lh1 = 0;
    double Lh2 = 0;
    double Lh2_3 = 0;
    double Lh2_1L = 0;
    double Lh2_2L = 0;
    double Lh2_3L = 0;
    double Lh3_L1m = 0;
    double Lh3_L1p = 0;
    double Lh3_r2m = 0;
    double Lh3_L4m = 0;
    double xL = 0;
    double MtaL = 0; // 耐力左MtaL
    double MduL = 0;
    double QduL = 0;
    double Lh2_1R = 0;
    double Lh2_2R = 0;
    double Lh2_3R = 0;
    double xR = 0;
    double MtaR = 0; // 耐力左MtaR
    double MduR = 0;
    double QduR = 0;
    double aS1 = 0;
    double aS2 = 0;
    double aS3 = 0;
    double cS1 = 0;
    double cS2 = 0;
    double cS3 = 0;
    double aC1 = 0;
    double aC2 = 0;
    double aC3 = 0;
    double aLh4 = 0;
    double bC1 = 0;
    double bC2 = 0;
    double bC3 = 0;
    double bLh4 = 0;
    double cC1 = 0;
    double cC2 = 0;
    double cC3 = 0;
    double Lh5_l = 0;
    double Lh5_r = 0;
    double Lh6_l = 0;
    double Lh6_r = 0;
    double Lh11 = 0;
    double Lh2_a = 0; // failing band of the simply supported beam
    double Lh2_b = 0;
    double kLh4_1_r = 0; // one-pin long-term limits
    double kLh4_2_l = 0;
    double kLh4_2_r = 0;
    double kLh4_3_l = 0;
    double kLh4_3_r = 0;
    double kpLh_1_r = 0; // limits of the one-pin zone check
    double kpLh_1_l = 0;
    double kpLh_2_r = 0;
    double kpLh_2_l = 0;
    double kpLh_3_r = 0;
    double kpLh_3_l = 0;
    QString NewLhInfo;   // new-position note of the one-pin routine

    friend bool operator==(const LimitQuantities &, const LimitQuantities &) = default;
};
