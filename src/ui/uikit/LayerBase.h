#pragma once
#include <memory>
#include <utility>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The base of full-screen views (dialogs, root layers): a NodeBase the size of the screen, with the
// same target and hooks. Creation marks each layer in the log by its class.
class LayerBase : public NodeBase {
 public:
  // Constructs the class it is called for and writes "xxxxxxxxxxxxxxxxxxxx <class> xxxxxxxxxxxxxxxxxxxx"
  // at info level (only a finished object knows its concrete class, so the line comes from here).
  template <class Self = LayerBase, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    auto layer = std::make_shared<Self>(std::forward<Args>(args)...);
    logConstruction(*layer);
    return layer;
  }

  explicit LayerBase(const pf::Table& params = {});

 private:
  static void logConstruction(const pf::Node& layer);
};

}  // namespace mj
