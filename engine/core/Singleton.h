#pragma once
// Class-level instances. A component class keeps one SingletonSlot in its source file and
// serves its static Instance() from it; a plain object that lives for the process is a
// ProcessSingleton.
//
// A slot holds a weak handle, so it answers null once its holder is destroyed: "empty" and
// "holds a destroyed object" are one state to every operation. Claims are made from the
// component's Awake:
//   ClaimFirst     the first one wins: the slot is taken only while it is vacant.
//   ClaimSurvivor  the first one wins and its object survives scene loads; a later copy is
//                  destroyed at once, at the end of the frame, or left alone (LaterCopy).
//   Take           the latest one wins.
// The claims answer whether the caller now holds the slot. A copy destroyed at once returns
// from its Awake without touching its object again; its memory stays valid until the frame
// ends, so the return itself is safe. Main thread only.
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

enum class LaterCopy { DestroyAtOnce, DestroyAtFrameEnd, LeaveAlone };

template <class T>
class SingletonSlot {
 public:
  constexpr SingletonSlot() = default;

  T* Get() const { return holder.Get(); }
  bool Holds(const T& candidate) const { return holder.Get() == &candidate; }

  bool ClaimFirst(T& candidate) {
    if (!holder) holder = &candidate;
    return Holds(candidate);
  }

  bool ClaimSurvivor(T& candidate, LaterCopy laterCopy) {
    if (holder && !Holds(candidate)) {
      if (laterCopy == LaterCopy::DestroyAtOnce)
        DestroyImmediate(candidate.GetGameObject());
      else if (laterCopy == LaterCopy::DestroyAtFrameEnd)
        Destroy(candidate.GetGameObject());
      return false;
    }
    holder = &candidate;
    DontDestroyOnLoad(candidate.GetGameObject());
    return true;
  }

  void Take(T& candidate) { holder = &candidate; }

  // Empties the slot if the candidate holds it; for a holder's OnDestroy, which runs while the
  // handle still answers.
  void Release(const T& candidate) {
    if (Holds(candidate)) holder.Reset();
  }

 private:
  Ref<T> holder;
};

// A plain object that lives for the process: made on first access and never destroyed, so
// handlers and scene objects may still reach it while the process exits. T may keep its
// constructors private and befriend this class.
template <class T>
class ProcessSingleton {
 public:
  static T& Get() {
    if (!object) object = new T();
    return *object;
  }
  // On first access the object is made from make()'s answer (a loaded asset, say).
  template <class Make>
  static T& Get(Make&& make) {
    if (!object) object = new T(std::forward<Make>(make)());
    return *object;
  }
  // Null until the object is made.
  static T* Find() { return object; }
  // Puts value in place of the object's (pointers to it stay valid), making it if needed.
  static T& Assign(T value) {
    if (object)
      *object = std::move(value);
    else
      object = new T(std::move(value));
    return *object;
  }
  // Test support: ends the object, so the next access makes a fresh one.
  static void Reset() {
    delete object;
    object = nullptr;
  }

 private:
  static inline T* object = nullptr;
};

}  // namespace engine
