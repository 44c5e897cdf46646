#pragma once
// A Component belongs to exactly one GameObject, which owns it. The lifecycle callbacks run on
// the main thread in this order: Awake (when the component is created on an active object, or
// when its object first becomes active), OnEnable (each time it becomes active and enabled),
// OnDisable (each time that ends), OnDestroy (once, if it was awoken). Within one pass,
// components run in creation order.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& GetGameObject() const { return *gameObject; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;

  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return enabledNotified; }
  bool Awoken() const { return awoken; }

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Components without an enabled flag count as enabled.
  virtual bool EnabledSelf() const { return true; }
  // Called after the owning object's parent changed (world pose may have changed).
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  GameObject* gameObject = nullptr;
  bool awoken = false;
  bool enabledNotified = false;
  bool destroyed = false;
};

}  // namespace engine
