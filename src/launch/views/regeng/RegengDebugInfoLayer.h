#pragma once
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"

namespace mj::launch {

// The developer's view of the hot update, at the top of the screen: whether there is one, whether
// it is forced or small, the new resource version, the files still to fetch and the status, rebuilt
// every frame over a half-dark backing of the text's size.
class RegengDebugInfoLayer : public pf::Node {
 public:
  static constexpr int kZOrder = 100;
  static constexpr float kFontSize = 20;
  static constexpr float kWidth = 500;
  static constexpr std::uint8_t kBackingOpacity = 150;

  static std::shared_ptr<RegengDebugInfoLayer> create();
  // The text for the manager's present state.
  static std::string describe();
  const pf::LabelPtr& getLabel() const { return label_; }
  void refresh();

 private:
  pf::LabelPtr label_;
  pf::LayerColorPtr backing_;
};

}  // namespace mj::launch
