/*
 * Forwards the engine's moment-shear check to the free interaction routine, adding the current
 * ring's calculation method.
 */
#include "engine/CheckEngine.h"

#include "engine/MQInteraction.h"

bool CheckEngine::Chk_MQ(std::uint8_t kind, double M, double Q, double Mp, double M0, double Qu,
                         double n, double &limit) const
{
    return modVelkorCalc::Chk_MQ(m_state.Ring.CalcMethod, kind, M, Q, Mp, M0, Qu, n, limit);
}
