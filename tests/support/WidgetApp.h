#pragma once

#include "support/GuiApp.h"

#include <QApplication>

namespace testsupport {

// The application of the window tests, made before any other of the run.
inline QApplication &widgetApp()
{
    return testApp<QApplication>();
}

} // namespace testsupport
