#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The base of full-screen views (dialogs, root layers): a NodeBase the size of the screen, with the
// same target and hooks. Each layer marks its construction in the log by its class:
// "xxxxxxxxxxxxxxxxxxxx <class> xxxxxxxxxxxxxxxxxxxx" at info level. A base constructor cannot see the
// concrete class, so the line is written as soon as the object is whole: when `create` returns it,
// or, for a layer constructed directly, when it first joins the running scene.
class LayerBase : public NodeBase {
 public:
  // Constructs the class it is called for with the same arguments.
  template <class Self = LayerBase, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    auto layer = std::make_shared<Self>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<LayerBase, Self>) layer->logConstruction();
    return layer;
  }

  explicit LayerBase(const pf::Table& params = {});

  void onEnter() override;

 private:
  void logConstruction();

  bool constructionLogged_ = false;
};

}  // namespace mj
