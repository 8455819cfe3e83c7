#include "services/utils/NodeExtras.h"

#include <cstddef>

namespace mj {
namespace {
constexpr std::size_t kSweepEvery = 512;
std::size_t createdSinceSweep = 0;
}  // namespace

std::unordered_map<const pf::Node*, NodeExtras::Entry>& NodeExtras::entries() {
  static std::unordered_map<const pf::Node*, Entry> map;
  return map;
}

// A node made without a shared owner has no weak reference to check; its entry counts as its own.
bool NodeExtras::alive(const Entry& entry, const pf::Node& node) {
  const auto owner = entry.owner.lock();
  return owner ? owner.get() == &node : !node.weak_from_this().lock();
}

NodeFields& NodeExtras::of(pf::Node& node) {
  auto& map = entries();
  if (auto it = map.find(&node); it != map.end()) {
    if (alive(it->second, node)) return it->second.fields;
    map.erase(it);  // a dead node's entry at a reused address
  }
  if (++createdSinceSweep >= kSweepEvery) {
    createdSinceSweep = 0;
    std::erase_if(map, [](const auto& kv) { return kv.second.owner.expired(); });
  }
  Entry& entry = map[&node];
  entry.owner = node.weak_from_this();
  return entry.fields;
}

const NodeFields* NodeExtras::find(const pf::Node& node) {
  auto& map = entries();
  const auto it = map.find(&node);
  if (it == map.end() || !alive(it->second, node)) return nullptr;
  return &it->second.fields;
}

void NodeExtras::reset() {
  entries().clear();
  createdSinceSweep = 0;
}

}  // namespace mj
