#pragma once
// The way to play chosen on the race setup screen, carried in GameManager::gameMode.
#include <string_view>

enum class Mode { Career = 0, Free = 1, Endless = 2 };

std::string_view ToString(Mode value);
