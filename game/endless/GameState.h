#pragma once
// State of one endless run.
enum class GameState : int { PAUSED = 0, PLAYING = 1, END = 2 };
