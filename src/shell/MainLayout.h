#pragma once

#include "controls/Twips.h"

// The layout of the main window from its outer size, the status bar's height
// and the frame sizes of its border style, in twips. Pure: the window applies
// the rectangles.
namespace shell {

struct MainLayoutInput
{
    double W = 13365;           // outer width
    double H = 11070;           // outer height
    double statusHeight = 300;
    double X = 60;              // frame width and height of the border style
    double Y = 60;
    double N = 690;             // non-client height with one menu row
    double inputTabsWidth = 6405;
    double inputPanelLeft = 0;
    double guideWidth = 5930;   // picガイド図
    double guideHeight = 2650;
    double lowerFrameWidth = 1725;   // fra下図
    double lowerFrameHeight = 1080;
    double holeFrameHeight = 1845;   // fra適用孔径 before this resize
    double holeFrameWidth = 4035;
    double buttonWidth = 1605;       // cmdBack, cmd再引当
    double buttonHeight = 615;
};

struct MainLayout
{
    controls::TwipsRect tabsMain;     // ActiveTabsMain
    controls::TwipsRect girderList;   // grdGirList
    controls::TwipsRect inputTabs;    // ActiveTabsInput
    controls::TwipsRect inputPanel;   // TabPanelInput1
    controls::TwipsRect guide;        // picガイド図
    double holeGridHeight = 0;        // grdHole
    controls::TwipsRect holeFrame;    // fra適用孔径
    controls::TwipsRect lowerFrame;   // fra下図
    bool framesSideBySide = false;
    controls::TwipsRect back;         // cmdBack (and cmdNext)
    controls::TwipsRect reselect;     // cmd再引当(0) (and (1))
    controls::TwipsRect settingAll;   // cmdSettingAllSleeve
};

MainLayout Form_ResizeLayout(const MainLayoutInput &in);

} // namespace shell
