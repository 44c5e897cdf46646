#pragma once
// What a run of the game sets up before its first scene loads, on behalf of the command line.
namespace scenes {

// Lets the computer drive: the simple driver in the endless run and the waypoint driver on the
// player's car in a level race.
void UseAutopilot(bool on);

// Adds the report section "save": the save file's path and the coin balance, null until the
// progress record is loaded.
void AddSaveReportSection();

}  // namespace scenes
