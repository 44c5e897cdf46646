/*
 * Holds the placements of both heads-up displays as two constant tables and hands them out as
 * spans. Each row reads: object name or path, then position, size, anchor and optional pivot, then
 * the font size (0 where none applies) and the banner group, left out for elements that stay put.
 * Positions are offsets from the anchor with y pointing up, so an element hung from the top edge
 * has a negative y. The name ties a row to its object, so the two must be renamed together.
 */
#include "scenes/HudLayouts.h"

namespace scenes {
namespace {

// Anchors are fractions of the parent, x from the left and y from the bottom. The same constants
// serve as pivots, where they pick the point of the element that lands on the position. In kRace,
// LapTimeLabel has a right pivot at x -15 and lapTimeText a left pivot at x 15, so a gap of 30
// stays between them whatever their widths. The minimap's top left pivot at y -290 and height of
// 180 put its lower edge at -470, just above gapAheadText, which is 44 tall, centred on -500 and
// so starts at -478.
constexpr engine::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomLeft{0, 0},
    kBottomRight{1, 0}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};

// Texts in the left column start at one edge, right of the coin icon. The clock, the power-ups
// and the bolts move below a banner at the top centre as one group, the pause button below one
// in the top right corner.
const HudSlot kEndless[] = {
    {"CoinIcon", {{70, -70}, {64, 64}, kTopLeft}, 0, "status"},
    {"totalCoinsText", {{120, -70}, {280, 52}, kTopLeft, kLeft}, 52, "status"},
    {"runCoinsHudText", {{120, -128}, {280, 52}, kTopLeft, kLeft}, 44, "status"},
    {"totalDistanceCoveredText", {{120, -186}, {300, 52}, kTopLeft, kLeft}, 40, "status"},
    {"playerSpeedText", {{120, -242}, {300, 52}, kTopLeft, kLeft}, 40, "status"},
    {"HitsLabel", {{120, -298}, {220, 52}, kTopLeft, kLeft}, 36, "status"},
    {"allowedHitsText", {{350, -298}, {100, 52}, kTopLeft, kLeft}, 44, "status"},
    {"gameplayTimerFillbarBack", {{0, -60}, {700, 44}, kTop}, 0, "clock"},
    {"gameplayTimerText", {{0, -60}, {200, 60}, kTop}, 44, "clock"},
    {"BoosterLabel", {{-420, -125}, {160, 40}, kTop}, 30, "clock"},
    {"boosterLifeFillbarBack", {{-185, -125}, {290, 26}, kTop}, 0, "clock"},
    {"magnetLifeFillbarBack", {{185, -125}, {290, 26}, kTop}, 0, "clock"},
    {"MagnetLabel", {{420, -125}, {160, 40}, kTop}, 30, "clock"},
    {"boltsCollectedIndicator0", {{-60, -180}, {44, 44}, kTop}, 0, "clock"},
    {"boltsCollectedIndicator1", {{0, -180}, {44, 44}, kTop}, 0, "clock"},
    {"boltsCollectedIndicator2", {{60, -180}, {44, 44}, kTop}, 0, "clock"},
    {"PauseGame", {{-90, -80}, {120, 120}, kTopRight}, 0, "pause"},
    {"LEFT", {{200, 190}, {320, 320}, kBottomLeft}, 120, "left pad"},
    {"RIGHT", {{-200, 190}, {320, 320}, kBottomRight}, 120, "right pad"},
    {"FloatingCues", {{0, 0}, {0, 0}}, 56},
    {"gameEndScreen/RunEndCauseText", {{0, 258}, {840, 60}, kCentre}, 40},
    {"gameEndScreen/NewBestText", {{0, 202}, {400, 56}, kCentre}, 40},
    {"gameEndScreen/DistanceLabel", {{-170, 138}, {400, 60}, kCentre}, 38},
    {"gameEndScreen/runDistanceText", {{230, 138}, {300, 60}, kCentre}, 48},
    {"gameEndScreen/BestDistanceLabel", {{-170, 78}, {400, 60}, kCentre}, 38},
    {"gameEndScreen/bestDistanceText", {{230, 78}, {300, 60}, kCentre}, 48},
    {"gameEndScreen/RunCoinsLabel", {{-170, 18}, {400, 60}, kCentre}, 38},
    {"gameEndScreen/runCoinsText", {{230, 18}, {300, 60}, kCentre}, 48},
    {"gameEndScreen/BalanceLabel", {{-170, -42}, {400, 60}, kCentre}, 38},
    {"gameEndScreen/TotalEarnedCoin", {{230, -42}, {300, 60}, kCentre}, 48},
    {"gameEndScreen/RestartGame", {{-205, -160}, {400, 100}, kCentre}, 0},
    {"gameEndScreen/ExitGame", {{205, -160}, {400, 100}, kCentre}, 0},
};

// The race's standings and lap clock sit in the top centre and move below a banner in the top
// right corner when it would cover them, as do the pause and reset buttons beside it. The
// nitro bar sits over its button.
const HudSlot kRace[] = {
    {"HealthLabel", {{40, -70}, {150, 60}, kTopLeft, kLeft}, 34, "status"},
    {"HealthText", {{200, -70}, {120, 70}, kTopLeft, kLeft}, 52, "status"},
    {"CoinIcon", {{70, -150}, {56, 56}, kTopLeft}, 0, "status"},
    {"CoinCollectText", {{120, -150}, {200, 70}, kTopLeft, kLeft}, 52, "status"},
    {"SpeedText", {{240, -230}, {200, 60}, kTopLeft, kRight}, 44, "status"},
    {"KmhLabel", {{255, -230}, {120, 60}, kTopLeft, kLeft}, 30, "status"},
    {"positionText", {{-170, -60}, {300, 70}, kTop}, 48, "standings"},
    {"lapText", {{170, -60}, {300, 70}, kTop}, 48, "standings"},
    {"LapTimeLabel", {{-15, -120}, {220, 44}, kTop, kRight}, 30, "standings"},
    {"lapTimeText", {{15, -120}, {200, 50}, kTop, kLeft}, 40, "standings"},
    {"BestLapLabel", {{-15, -172}, {220, 44}, kTop, kRight}, 30, "standings"},
    {"bestLapText", {{15, -172}, {200, 50}, kTop, kLeft}, 40, "standings"},
    {"gapAheadText", {{40, -500}, {360, 44}, kTopLeft, kLeft}, 32, "status"},
    {"gapBehindText", {{40, -544}, {360, 44}, kTopLeft, kLeft}, 32, "status"},
    {"FinalLapText", {{0, 120}, {900, 150}, kCentre}, 110},
    {"RaceRulesText", {{0, -228}, {760, 52}, kTop}, 36, "standings"},
    {"RaceOutText", {{0, -20}, {640, 100}, kCentre}, 68},
    {"RaceMinimap", {{40, -290}, {360, 180}, kTopLeft, kTopLeft}, 0, "status"},
    {"OnClickPauseButton", {{-90, -80}, {120, 120}, kTopRight}, 0, "corner"},
    {"Controls/ResetCar", {{-230, -80}, {120, 120}, kTopRight}, 0, "corner"},
    {"Controls/LEFT", {{170, 170}, {260, 260}, kBottomLeft}, 64, "left pads"},
    {"Controls/RIGHT", {{460, 170}, {260, 260}, kBottomLeft}, 64, "left pads"},
    {"Controls/BRAKE", {{-560, 150}, {260, 260}, kBottomRight}, 52, "right pads"},
    {"Controls/ACCELERATE", {{-200, 190}, {260, 260}, kBottomRight}, 64, "right pads"},
    {"Controls/NitroBtn", {{-200, 480}, {220, 220}, kBottomRight}, 44, "right pads"},
    {"nitroBack", {{-200, 630}, {260, 30}, kBottomRight}, 0, "right pads"},
    {"NitroLabel", {{-200, 680}, {260, 50}, kBottomRight}, 32, "right pads"},
};

}  // namespace

// The end screen's rows are part of this table, under gameEndScreen/, and name no group, so they
// stay where they are under a banner.
std::span<const HudSlot> EndlessHudSlots() {
  // The span takes its length from the array, so a new row needs no count changed, and it points
  // at static storage, so it stays valid after the call.
  return kEndless;
}

// The nitro bar's two rows, nitroBack and NitroLabel, are placed on their own and not relative to
// Controls/NitroBtn, so moving the button means moving them by the same amount.
std::span<const HudSlot> RaceHudSlots() {
  return kRace;
}

}  // namespace scenes
