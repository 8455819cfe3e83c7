#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/EventListener.h"
#include "platform/engine/Node.h"

namespace mj {

// The fields that the engine extensions keep on every node, absent until first set: the touch
// switch of the compatibility layer, the grey flag, the touch block and the view cache.
struct NodeFields {
  std::optional<bool> disableTouch;  // disableTouch__
  std::optional<bool> isGray;        // isGray_
  pf::TouchListenerPtr blockListener;  // blockListener_
  std::map<std::string, std::weak_ptr<pf::Node>> viewCache;
};

// Fields by node, kept beside the nodes so the platform's node stays free of application fields.
// An entry lives as long as its node: a dead node's entry is dropped when its address comes back
// and swept out from time to time.
class NodeExtras {
 public:
  // The node's fields, created empty on first use.
  static NodeFields& of(pf::Node& node);
  // The node's fields when it has any, else nothing (never creates).
  static const NodeFields* find(const pf::Node& node);
  // Forgets every entry (tests).
  static void reset();

 private:
  struct Entry {
    std::weak_ptr<pf::Node> owner;
    NodeFields fields;
  };
  static std::unordered_map<const pf::Node*, Entry>& entries();
  static bool alive(const Entry& entry, const pf::Node& node);
};

}  // namespace mj
