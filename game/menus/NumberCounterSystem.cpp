/*
 * Animates a number in a text with a routine. Start and UpdateTExts count to Coins, other callers
 * pass their own target to UpdateText, and all of them end in CountText, which writes each
 * intermediate number through Format. countRoutine is the shared state: it marks the running
 * count, so that a new one can stop it.
 */
#include "game/menus/NumberCounterSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {

// A comma goes before a digit when the digits left, itself included, are a multiple of three: in
// "12345" that is at index 2, giving "12,345". The argument must not be negative, as a minus sign
// would be counted as a digit.
std::string Grouped(long long magnitude) {
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace

void NumberCounterSystem::Start() {
  if (InitOnEnable) UpdateText(Coins);
}

void NumberCounterSystem::UpdateTExts() {
  UpdateText(Coins);
}

void NumberCounterSystem::UpdateText(int newValue) {
  if (countRoutine) StopRoutine(countRoutine);
  engine::Debug::Log("Working ");
  countRoutine = StartRoutine(CountText(newValue));
}

engine::Routine NumberCounterSystem::CountText(int newValue) {
  const int fps = CountFPS > 0 ? CountFPS : 30;
  const float stepWait = 1.0f / static_cast<float>(fps);
  int current = _value;
  const float steps = Duration * static_cast<float>(fps);
  // No length to spread the count over: one step straight to the target.
  const float exact = steps > 0 ? static_cast<float>(newValue - current) / steps
                                : static_cast<float>(newValue - current);
  // Rounding away from zero keeps the step from being 0, which would loop forever. From 0 to 1000
  // at 30 steps, 33.3 becomes 34, so 29 steps reach 986 and the thirtieth is cut to 1000.
  const int step = static_cast<int>(newValue >= current ? std::ceil(exact) : std::floor(exact));
  if (current < newValue) {
    do {
      current = std::min(current + step, newValue);
      if (engine::Text* t = Text.Get()) t->SetText(Format(current));
      co_await engine::WaitSeconds{stepWait};
    } while (current < newValue);
  } else if (current > newValue) {
    do {
      current = std::max(current + step, newValue);
      if (engine::Text* t = Text.Get()) t->SetText(Format(current));
      co_await engine::WaitSeconds{stepWait};
    } while (current > newValue);
  }
  // The handle is cleared before the event, so a listener sees Counting() as false and can start
  // the next count without stopping the routine that is calling it.
  countRoutine = {};
  OnCompleteEvent.Raise();
}

std::string NumberCounterSystem::Format(int value) const {
  const bool grouped =
      NumberFormat.size() >= 1 && (NumberFormat[0] == 'N' || NumberFormat[0] == 'n');
  const bool plain = NumberFormat.empty() || NumberFormat == "D" || NumberFormat == "d";
  int decimals = 0;
  bool known = plain || grouped;
  if (grouped && NumberFormat.size() > 1) {
    char* end = nullptr;
    const long parsed = std::strtol(NumberFormat.c_str() + 1, &end, 10);
    // Only one number from 0 to 9 may follow the N: "N2" shows 12345 as "12,345.00", while "N10"
    // and "Nx" count as unknown.
    known = *end == '\0' && parsed >= 0 && parsed <= 9;
    decimals = known ? static_cast<int>(parsed) : 0;
  }
  if (!known && !warnedFormat) {
    warnedFormat = true;
    engine::Debug::LogWarning("NumberCounterSystem: unknown number format '" + NumberFormat +
                              "', showing plain numbers");
  }
  if (!known || plain) return std::to_string(value);
  // Widened first, because the lowest int has no positive counterpart in int.
  const long long v = value;
  std::string out = (v < 0 ? "-" : "") + Grouped(v < 0 ? -v : v);
  if (decimals > 0) out += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return out;
}
