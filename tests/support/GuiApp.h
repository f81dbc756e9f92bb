#pragma once

#include "support/TestApp.h"

#include <QGuiApplication>

namespace testsupport {

// Pages and reports need fonts and painting only: a Gui application (or the
// widget application of a window test, which is one too).
inline QGuiApplication &guiApp()
{
    return testApp<QGuiApplication>();
}

} // namespace testsupport
