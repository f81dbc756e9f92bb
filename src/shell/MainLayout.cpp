#include "shell/MainLayout.h"

#include <algorithm>

namespace shell {

MainLayout Form_ResizeLayout(const MainLayoutInput &in)
{
    MainLayout l;
    const double H0 = in.H - in.statusHeight;
    l.tabsMain = {60, 60, in.W - 180 - in.X, H0 - (in.N * 1.2 + 185) - 820};
    l.girderList = {90, 420, l.tabsMain.width - 180 - in.X - 6300 - 160, l.tabsMain.height - 3600};
    l.inputTabs = {l.girderList.left + l.girderList.width + 60 + 60, 420, in.inputTabsWidth, l.tabsMain.height - 570};
    l.inputPanel = {in.inputPanelLeft, 0, in.inputTabsWidth, l.inputTabs.height};
    l.guide = {90, l.girderList.top + l.girderList.height + 60, in.guideWidth, in.guideHeight};
    // The grid follows the frame's height of the previous resize.
    l.holeGridHeight = in.holeFrameHeight - 350;
    const double holeWidth = 4000;
    l.framesSideBySide = l.girderList.width >= in.lowerFrameWidth + holeWidth + in.guideWidth + 60;
    if (l.framesSideBySide) {
        l.lowerFrame = {l.guide.left + l.guide.width + 60, l.guide.top - 40, in.lowerFrameWidth, in.lowerFrameHeight};
        const double top = l.guide.top;
        l.holeFrame = {l.lowerFrame.left + l.lowerFrame.width, top, holeWidth, in.H - top - 3000 - 200};
    } else {
        l.lowerFrame = {l.girderList.left + l.girderList.width - in.lowerFrameWidth,
                        l.girderList.top + l.girderList.height - in.lowerFrameHeight, in.lowerFrameWidth,
                        in.lowerFrameHeight};
        // Beside the guide there is no room before the input tabs: the
        // diameters stand in the list's lower part, left of fra下図 (the zone
        // mode lists beam rows only).
        const double height = std::max(in.lowerFrameHeight, std::min(1845.0, l.girderList.height * 0.6));
        l.holeFrame = {std::max(l.girderList.left, l.lowerFrame.left - holeWidth - 60),
                       l.girderList.top + l.girderList.height - height, holeWidth, height};
    }
    l.back = {l.girderList.left + l.girderList.width - in.buttonWidth - 60, l.guide.top, in.buttonWidth,
              in.buttonHeight};
    l.reselect = {l.back.left, l.back.top + 675, in.buttonWidth, in.buttonHeight};
    l.settingAll = {l.reselect.left, l.reselect.top + l.reselect.height + 60 + 300, in.buttonWidth, 585};
    return l;
}

} // namespace shell
