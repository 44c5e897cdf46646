/*
 * Forwards both lifecycle hooks to GameManager::InitializeGame, which must therefore bear repeated
 * calls.
 */
#include "game/core/MVL_Initializer.h"

#include "game/core/GameManager.h"

void MVL_Initializer::OnEnable() {
  GameManager::Instance()->InitializeGame();
}

void MVL_Initializer::Start() {
  GameManager::Instance()->InitializeGame();
}
