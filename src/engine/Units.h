#pragma once

// The engine's unit boundaries. The input and the results carry forces in kN
// and moments in kN·m, as the windows and reports show them; the engine's
// working state computes in N, N·mm and mm. Every crossing goes through these
// functions, so a conversion is made once, in one way (a division, never a
// multiplication by the reciprocal: the results must not move in the last bit).
// Loads need none: kN/m and N/mm are the same number.
namespace engine {

// input → state
inline double ForceN(double kN)
{
    return kN * 1000.0;
}

inline double MomentNmm(double kNm)
{
    return kNm * 1000000.0;
}

// state → result
inline double ForceKN(double N)
{
    return N / 1000.0;
}

inline double MomentKNm(double Nmm)
{
    return Nmm / 1000000.0;
}

} // namespace engine
