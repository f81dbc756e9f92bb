#pragma once

namespace engine {

// A design factor of the input (終局応力割増, the shear factor, 検定比指定) left
// at 0 counts as 1.
inline double factorInForce(double factor)
{
    return factor == 0 ? 1.0 : factor;
}

} // namespace engine
