/*
 * Builds the controller's object while it is switched off, fills in its sources, volumes and
 * clips, and only then activates it. The controller therefore has everything it needs when it
 * wakes.
 */
#include "game/audio/SoundControllerObject.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/AdDucking.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/MVL_SFXController.h"

namespace {

// Gives each source a child object of its own, with play-on-awake off so that the controller
// decides when sound starts.
engine::AudioSource& AddSource(engine::GameObject& parent, const char* name, const char* group,
                               bool loop) {
  auto& object = engine::GameObject::Create(name, &parent);
  auto& source = object.AddComponent<engine::AudioSource>();
  source.PlayOnAwake(false);
  source.Loop(loop);
  source.OutputGroup(group);
  return source;
}

}  // namespace

MVL_SFXController* CreateSoundControllerObject(engine::GameObject* parent) {
  auto& object = engine::GameObject::Create("SFXController", parent);
  // Must come before the components are added; on an active object they could wake before the
  // fields below are set.
  object.SetActive(false);
  engine::AudioSource& bg = AddSource(object, "BGAudioSource", "Music", true);
  engine::AudioSource& sfx = AddSource(object, "SFXAudioSource", "SFX", false);
  auto& controller = object.AddComponent<MVL_SFXController>();
  object.AddComponent<AdDucking>();
  controller.BGAudioSource = &bg;
  controller.SFXAudioSource = &sfx;
  controller.MenusMusicVolume = 0.6f;
  controller.GamePlayVolume = 0.6f;
  // The gameplay loop starts at the source's volume: the same whether the menus ran before.
  bg.Volume(controller.GamePlayVolume);
  controller.SplashScreen = ClipLibrary::Get("splash");
  controller.MenusMusic = ClipLibrary::Get("menu_music");
  controller.GamePlayMusic = ClipLibrary::Get("gameplay_music");
  controller.LevelComplete = ClipLibrary::Get("level_complete");
  controller.LevelFailed = ClipLibrary::Get("level_failed");
  controller.CountDown = ClipLibrary::Get("countdown");
  controller.ButtonPress = ClipLibrary::Get("click");
  // Both kinds of purchase share one clip.
  controller.VirtualItemPurchase = ClipLibrary::Get("purchase");
  controller.CurrencyItemPurchase = ClipLibrary::Get("purchase");
  // Activation can destroy the controller at once if another is already live. The Ref notices
  // that, where the plain reference would dangle.
  engine::Ref<MVL_SFXController> made = &controller;
  object.SetActive(true);  // wakes it, unless a scene is being built
  return made.Get();
}
