#pragma once
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/ui/ActionTimeline.h"

namespace pf {

// A loaded layout file: its node tree, its timeline (empty when the file has none) and its name,
// so a missing child is reported with the file it was looked for in.
struct LayoutFile {
  NodePtr root;
  ActionTimelinePtr timeline;
  std::string file;

  explicit operator bool() const { return root != nullptr; }
  // A node by name (at any depth) or path "a/b"; nullptr and a log line naming the file and the
  // name when there is none.
  NodePtr child(const std::string& nameOrPath) const;
  // The same, as a kind; nullptr and a log line also when the node is of another kind.
  template <typename T>
  std::shared_ptr<T> childAs(const std::string& nameOrPath) const {
    NodePtr node = child(nameOrPath);
    auto typed = std::dynamic_pointer_cast<T>(node);
    if (node && !typed) reportWrongKind(nameOrPath);
    return typed;
  }

 private:
  void reportWrongKind(const std::string& nameOrPath) const;
};

}  // namespace pf
