#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
// Slot table: a slot's generation changes whenever its object goes, so stale ids fail.
struct Registry {
  std::vector<std::uint32_t> generations{0};  // slot 0 is never used
  std::vector<bool> used{true};
  std::vector<std::uint32_t> freeSlots;
};
Registry& Slots() {
  static Registry registry;
  return registry;
}
}  // namespace

Object::Object() {
  auto& r = Slots();
  std::uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.generations.size());
    r.generations.push_back(0);
    r.used.push_back(false);
  }
  r.generations[index]++;
  r.used[index] = true;
  id = {index, r.generations[index]};
}

Object::~Object() {
  Retire();
}

void Object::Retire() {
  if (retired) return;
  retired = true;
  auto& r = Slots();
  r.generations[id.index]++;
  r.used[id.index] = false;
  r.freeSlots.push_back(id.index);
}

bool Object::IsAlive(ObjectId id) {
  const auto& r = Slots();
  return id.index != 0 && id.index < r.generations.size() && r.used[id.index] &&
         r.generations[id.index] == id.generation;
}

}  // namespace engine
