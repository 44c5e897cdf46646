#pragma once
// What a run of the game sets up before its first scene loads, on behalf of the command line.
namespace scenes {

// Lets the computer drive: the simple driver in the endless run and the waypoint driver on the
// player's car in a level race.
void UseAutopilot(bool on);

// Whether the endless road's patches wear their roadside scenery (on unless switched off): a
// run without a window leaves it out, which changes nothing the run does.
void DressRoadsides(bool on);

// Whether the endless run watches where the player's car shows in the picture for the run
// report's "playerFrame" section (off unless switched on): only a run that writes a report
// pays for it each frame.
void WatchPlayerFrame(bool on);
bool WatchingPlayerFrame();

// Adds the report section "save": the save file's path and the coin balance, null until the
// progress record is loaded.
void AddSaveReportSection();

}  // namespace scenes
