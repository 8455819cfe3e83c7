#pragma once
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace mj::launch {

// One tip line at a time, white on a half-dark strip, its bottom centre on the node's origin. A new
// tip grows up from the bottom in 0.5 s while the old one shrinks towards its top and goes; the
// first tip shows at once, and a tip equal to the one shown changes nothing.
class TipsLabelNode : public pf::Node {
 public:
  static constexpr float kHeight = 32;
  static constexpr float kSwapSeconds = 0.5f;
  static constexpr float kFontSize = 24;
  static constexpr std::uint8_t kPanelOpacity = 150;

  static std::shared_ptr<TipsLabelNode> create();
  void showTip(const std::string& text);
  const std::string& getTip() const { return tip_; }
  // The strip of the tip shown now.
  const pf::NodePtr& getTipNode() const { return tipNode_; }

 private:
  pf::NodePtr createTipNode(const std::string& text) const;

  std::string tip_;
  pf::NodePtr tipNode_;
};

}  // namespace mj::launch
