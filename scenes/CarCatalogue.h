#pragma once
// The car catalogue shown by the menus and driven in the endless run: "<assets>/catalogue/
// cars.json". Car i is SaveData::PlayersData[i]. A malformed entry is skipped with a log line;
// when nothing usable is left the built-in catalogue of three cars is used.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace scenes {

struct CarStats {
  float speed = 0.5f;  // bar values, 0..1
  float acceleration = 0.5f;
  float handling = 0.5f;
  float braking = 0.5f;
};

struct CarEntry {
  std::string name;
  std::string description;
  int price = 0;       // coins
  int videoCount = 0;  // rewarded videos that unlock it instead
  std::string productId;
  CarStats stats;
  engine::Color color{0.8f, 0.2f, 0.2f, 1};
  float topSpeed = 290;       // km/h
  float boostTopSpeed = 380;  // km/h
  float acceleration = 24;    // km/h per second
  float deceleration = 40;    // km/h per second
};

std::vector<CarEntry> DefaultCarCatalogue();
// Parses catalogue text; an unusable text gives the built-in catalogue.
std::vector<CarEntry> ParseCarCatalogue(const std::string& text);
std::vector<CarEntry> LoadCarCatalogue();

}  // namespace scenes
