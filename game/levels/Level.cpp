/*
 * Hands over the reward that MVL_GamePlay::LevelComplete later pays out.
 */
#include "game/levels/Level.h"

#include "game/core/GameManager.h"

void Level::Start() {
  GameManager::Instance()->LevelReward = RewardAmount;
}
