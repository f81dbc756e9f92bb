#pragma once

// Interaction coefficients of the method-2 capacities (α, β and their primes).
struct InteractionCoefficients
{
    double alpha1 = 0;
    double alpha2 = 0;
    double alpha1Dash = 0;
    double alpha1DDash = 0;
    double alpha2Dash = 0;
    double alpha2DDash = 0;
    double beta1 = 0;
    double beta2 = 0;
    double beta1Dash = 0;
    double beta1DDash = 0;
    double beta2Dash = 0;
    double beta2DDash = 0;

    friend bool operator==(const InteractionCoefficients &, const InteractionCoefficients &) = default;
};
