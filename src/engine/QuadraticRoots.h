#pragma once

// Roots of a x² + b x + c = 0 as the placement limits take them:
// r- = (-b - √disc) / (2a) and r+ = (-b + √disc) / (2a), computed exactly so
// (with a < 0, r- is the larger root). A negative discriminant gives no roots
// and never reaches the square root; each caller has its own replacement
// value for that case. a = 0 with disc >= 0 faults (engine::EngineFault).
namespace modVelkorCalc {

struct QuadraticRoots
{
    bool Real = false; // disc >= 0
    double Minus = 0;  // r-
    double Plus = 0;   // r+
};

QuadraticRoots Solve_Quadratic(double a, double b, double c);

} // namespace modVelkorCalc
