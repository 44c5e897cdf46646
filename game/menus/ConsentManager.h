#pragma once
// The privacy consent screen. When it wakes it keeps the screen from sleeping and reads the
// stored setting "Consent": absent (stored as 0 then) or 0 shows ConsentPanel and waits for
// AcceptPrivacyBtn; 1 hides the panel and loads NextScene after waittime seconds of game time.
// Accepting stores 1, hides the panel and starts the same wait. Nothing sets consent back.
// While it waits it shows WaitPicture (the brand's picture) and fills WaitProgress (a bar) over
// the wait, so the screen is never blank.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class ConsentManager : public engine::Behaviour {
 public:
  static constexpr const char* ConsentKey = "Consent";

  std::string NextScene;
  engine::Ref<engine::GameObject> ConsentPanel;
  engine::Ref<engine::GameObject> WaitPicture;
  engine::Ref<engine::Image> WaitProgress;
  std::string PrivacyUrl;
  float waittime = 2.0f;

  void AcceptPrivacyBtn();
  // Opens PrivacyUrl; the panel stays.
  void OpenPolicyBtn();

 protected:
  void Awake() override;

 private:
  engine::Routine WaitAndLoad();
  void ShowPanel(bool show);
};
