#include "engine/core/Object.h"

#include <vector>

namespace engine {

// Slot table: a slot's generation grows when its object comes and when it goes (odd while in
// use), so stale ids fail.
struct SlotTable {
  std::vector<std::uint32_t> generations{0};  // slot 0 is never used
  std::vector<std::uint32_t> freeSlots;

  // Never destroyed: handles may still be asked about during exit.
  static SlotTable& Get() {
    static SlotTable& table = *new SlotTable;
    return table;
  }
  void Publish() const {
    Object::slotGenerations = generations.data();
    Object::slotCount = static_cast<std::uint32_t>(generations.size());
  }
};

Object::Object() {
  auto& r = SlotTable::Get();
  std::uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.generations.size());
    r.generations.push_back(0);
    r.Publish();
  }
  r.generations[index]++;
  id = {index, r.generations[index]};
}

Object::~Object() {
  Retire();
}

void Object::Retire() {
  if (retired) return;
  retired = true;
  auto& r = SlotTable::Get();
  r.generations[id.index]++;
  r.freeSlots.push_back(id.index);
}

}  // namespace engine
