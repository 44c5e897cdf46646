#pragma once
// Identity and weak handles for everything the runtime owns (objects and components).
// A Ref<T> never dangles: it answers null once its target is destroyed, even if the memory is
// reused. The memory of a destroyed object or component is released only at the end of the
// frame, so a raw pointer held for the duration of a call stays valid even if the call destroys
// its target. Main thread only.
#include <cstdint>
#include <type_traits>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id; }
  // False once destruction has been carried out (the memory may still be held until the end of
  // the frame). Inline: every handle dereference asks it.
  static bool IsAlive(ObjectId id) {
    return id.index != 0 && id.index < slotCount && slotGenerations[id.index] == id.generation;
  }

 private:
  friend class Lifecycle;
  // Ends the identity: every Ref to this object answers null from now on. Idempotent.
  void Retire();

  ObjectId id;
  bool retired = false;

  // The slot table's generations (odd while the slot is in use), kept up to date by Object.cpp.
  static inline const std::uint32_t* slotGenerations = nullptr;
  static inline std::uint32_t slotCount = 0;
  friend struct SlotTable;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : ptr(target), id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return ptr && Object::IsAlive(id) ? ptr : nullptr; }
  bool Alive() const { return Get() != nullptr; }
  explicit operator bool() const { return Alive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Ref(); }

 private:
  T* ptr = nullptr;
  ObjectId id;
};

}  // namespace engine
