/*
 * Gates the next scene on one stored integer: the value 1 starts the timed wait at once, any other
 * value shows the panel until accepting writes 1, and both routes end in WaitAndLoad.
 */
#include "game/menus/ConsentManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"

void ConsentManager::Awake() {
  engine::Application::SleepTimeout(-1);
  if (!engine::Prefs::HasKey(ConsentKey)) {
    engine::Prefs::SetInt(ConsentKey, 0);
    ShowPanel(true);
  } else if (engine::Prefs::GetInt(ConsentKey) == 1) {
    ShowPanel(false);
    StartRoutine(WaitAndLoad());
  } else {
    ShowPanel(true);
  }
}

void ConsentManager::AcceptPrivacyBtn() {
  engine::Prefs::SetInt(ConsentKey, 1);
  ShowPanel(false);
  StartRoutine(WaitAndLoad());
}

void ConsentManager::OpenPolicyBtn() {
  engine::Application::OpenURL(PrivacyUrl);
}

void ConsentManager::ShowPanel(bool show) {
  if (engine::GameObject* panel = ConsentPanel.Get()) panel->SetActive(show);
  if (engine::GameObject* picture = WaitPicture.Get()) picture->SetActive(!show);
}

engine::Routine ConsentManager::WaitAndLoad() {
  // The first pass draws the bar empty, and with waittime 2 a waited of 0.5 fills a quarter of it.
  // A waittime of 0 skips the loop, so the division never meets a zero.
  for (float waited = 0; waited < waittime; waited += engine::Time::DeltaTime()) {
    if (engine::Image* bar = WaitProgress.Get()) bar->FillAmount(waited / waittime);
    co_await engine::NextFrame{};
  }
  if (engine::Image* bar = WaitProgress.Get()) bar->FillAmount(1);
  engine::SceneManager::LoadScene(NextScene);
}
