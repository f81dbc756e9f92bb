#pragma once

namespace controls {

// A mouse wheel turned over a list box or a spin box that does not have the
// focus changes nothing: the wheel goes to the nearest scrolling panel
// around the box (a scroll area, or the grid an editor stands in), which
// scrolls, so passing over a box while scrolling a panel never edits data.
// Such boxes take the focus by a click or Tab, no longer by the wheel; once
// focused, the wheel steps through them as usual.
//
// One guard on the application serves every window, panel, grid editor and
// dialog; installing it again does nothing.
void InstallWheelGuard();

} // namespace controls
