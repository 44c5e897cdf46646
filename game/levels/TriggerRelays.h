#pragma once
// Relays that turn an object's own callbacks into scene events, so the layout can wire
// triggers, contacts and switching objects on and off to the race's operations.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/levels/SceneEvent.h"

namespace engine {
class GameObject;
}

// Raises EnableEvent / DisableEvent when switched on / off; TriggerEvent when a collider
// carrying TagToCompare enters its trigger volume, CollisionEvent on a contact with such an
// object. With CompareRootTag the tag is looked for on the other object's root instead.
class EventTriggerer : public engine::Behaviour {
 public:
  levels::SceneEvent EnableEvent;
  levels::SceneEvent DisableEvent;
  levels::SceneEvent TriggerEvent;
  levels::SceneEvent CollisionEvent;
  std::string TagToCompare = "Player";
  bool CompareRootTag = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Matches(engine::GameObject& other) const;
};

// Raises TriggerEvent when a collider whose root carries TagToCompare enters its trigger.
class OnTriggerEvent : public engine::Behaviour {
 public:
  levels::SceneEvent TriggerEvent;
  std::string TagToCompare = "Player";

  void OnTriggerEnter(engine::Collider& other) override;
};

// Raises EnableEvent / DisableEvent when switched on / off. EventWithDelay is layout data
// that nothing raises.
class EnableDisableEvents : public engine::Behaviour {
 public:
  levels::SceneEvent EnableEvent;
  levels::SceneEvent DisableEvent;
  levels::SceneEvent EventWithDelay;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
