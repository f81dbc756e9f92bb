/*
 * Holds the loader's two upward hooks in function-local statics; each call forwards to the
 * installed function, or does nothing while none is installed.
 */
#include "catalog/LoaderHooks.h"

namespace catalog {

namespace {

std::function<void()> &checkCacheClearer()
{
    static std::function<void()> clearer;
    return clearer;
}

ProjectSettingsWriter &projectSettingsWriter()
{
    static ProjectSettingsWriter writer;
    return writer;
}

} // namespace

void setCheckCacheClearer(std::function<void()> clearer)
{
    checkCacheClearer() = std::move(clearer);
}

void clearCheckCache()
{
    if (checkCacheClearer())
        checkCacheClearer()();
}

void setProjectSettingsWriter(ProjectSettingsWriter writer)
{
    projectSettingsWriter() = std::move(writer);
}

// Calling this before setProjectSettingsWriter is harmless, because an empty writer is skipped.
void writeProjectSettings(int velkorSelectMode, int kataPinMode)
{
    if (projectSettingsWriter())
        projectSettingsWriter()(velkorSelectMode, kataPinMode);
}

} // namespace catalog
