/*
 * Forwards enable, disable, trigger and collision callbacks to scene events, with a tag test in
 * front of the trigger and collision ones.
 */
#include "game/levels/TriggerRelays.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

void EventTriggerer::OnEnable() {
  EnableEvent.Raise();
}

void EventTriggerer::OnDisable() {
  DisableEvent.Raise();
}

bool EventTriggerer::Matches(engine::GameObject& other) const {
  // The root option lets a collider on a child object match by the tag of the object at the top.
  return (CompareRootTag ? other.Root() : other).CompareTag(TagToCompare);
}

void EventTriggerer::OnTriggerEnter(engine::Collider& other) {
  if (Matches(other.GetGameObject())) TriggerEvent.Raise();
}

void EventTriggerer::OnCollisionEnter(const engine::Collision& collision) {
  // A contact that carries no object is ignored.
  if (collision.gameObject && Matches(*collision.gameObject)) CollisionEvent.Raise();
}

void OnTriggerEvent::OnTriggerEnter(engine::Collider& other) {
  if (other.GetGameObject().Root().CompareTag(TagToCompare)) TriggerEvent.Raise();
}

void EnableDisableEvents::OnEnable() {
  EnableEvent.Raise();
}

void EnableDisableEvents::OnDisable() {
  DisableEvent.Raise();
}
