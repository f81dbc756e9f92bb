#include "model/ModelGlobals.h"

#include "catalog/LoaderHooks.h"
#include "model/VelkorData.h"

std::unique_ptr<clsVELKORData> gclsVelkorData;

namespace {

// Every catalogue load records its edition and one-pin method in floor 1 of
// the open project. The hook lives here, beside the project, so that any
// program that has a project also has the hook.
const bool projectSettingsWriterInstalled = [] {
    catalog::setProjectSettingsWriter([](int velkorSelectMode, int kataPinMode) {
        if (!gclsVelkorData)
            return;
        gclsVelkorData->pmtd_Edit_VelkorSelectMode(qint16(velkorSelectMode));
        gclsVelkorData->pmtd_Edit_VelkorKataPinMode(qint16(kataPinMode));
    });
    return true;
}();

} // namespace
