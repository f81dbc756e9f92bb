#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/LoadCriteria.h"
#include "engine/EngineArithmetic.h"

void CheckEngine::Reset_LoadAndEndShears()
{
    m_state.Load.W = 0;
    m_state.Load.WCase = 0;
    m_state.Load.WUse = {};
    m_state.Shears = EndShearQuantities{};
}

void CheckEngine::Set_GoverningLoad(const std::array<double, 6> &candidates,
                                    const std::array<bool, 6> &use)
{
    LoadQuantities &load = m_state.Load;
    load.WUse = use;
    if (load.WDirect == 1) {
        load.W = load.WDirectValue;
        load.WCase = 0;
    } else {
        const modVelkorCalc::GoverningLoad governing = modVelkorCalc::Select_GoverningLoad(candidates, use);
        load.W = governing.W;
        load.WCase = governing.Case;
        // Without a criterion there is no load to check against; the limits
        // would divide by W = 0, so the candidate ends as an arithmetic fault
        // instead of borrowing the load of an opening checked before.
        if (governing.Case == 0)
            throw engine::EngineFault("no load criterion takes part");
    }
    load.W = modVelkorCalc::Round_Load(load.W);
}
