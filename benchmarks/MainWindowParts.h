#pragma once

// The main window as the benchmarks run it: the terms taken as accepted, and
// the beam list and the study attached as the program attaches them.
#include "beams/BeamList.h"
#include "core/VbMath.h"
#include "holes/StudyDisplay.h"
#include "shell/MainWindow.h"
#include "state/Globals.h"

namespace {

inline frmMain::Hooks termsAccepted()
{
    frmMain::Hooks hooks;
    hooks.showTerms = [](QWidget *) { gblnTermsAccepted = vbTrue; };
    return hooks;
}

inline void attachPanels(frmMain &window)
{
    beams::AttachBeamList(window);
    holes::AttachStudyDisplay(window);
}

} // namespace
