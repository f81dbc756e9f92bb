#pragma once

class frmMain;

namespace beams {

// The list commands of the view menu: every beam of the current floor
// expanded or collapsed, the beams of every floor sorted by mark or by grid
// line.
void InstallViewCommands(frmMain &window);

} // namespace beams
