#pragma once
// Counts a number shown in a text from Value to a target in steps of 1 / CountFPS seconds of
// game time, taking about Duration seconds, then raises OnCompleteEvent. The step is the
// distance over Duration × CountFPS, rounded away from the start (so an upward count moves at
// least 1 per step); the last step lands exactly on the target. A count never changes Value,
// so every count starts from it again. A new count stops the one running.
//
// NumberFormat: "N<d>" groups thousands with "," and shows d decimals ("N0": 12,345); "D" or ""
// plain decimal; any other format shows plain decimal after one logged warning.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class NumberCounterSystem : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Text;
  int CountFPS = 30;
  float Duration = 1.0f;
  std::string NumberFormat = "N0";

  int Value() const { return _value; }
  void Value(int value) { _value = value; }

  engine::Event<> OnCompleteEvent;
  int Coins = 0;
  bool InitOnEnable = false;

  void UpdateText(int newValue);
  void UpdateTExts();
  // Whether a count was started and has not reached its target.
  bool Counting() const { return static_cast<bool>(countRoutine); }

  // The number as NumberFormat shows it.
  std::string Format(int value) const;

 protected:
  void Start() override;

 private:
  engine::Routine CountText(int newValue);

  int _value = 0;
  engine::RoutineHandle countRoutine;
  mutable bool warnedFormat = false;
};
