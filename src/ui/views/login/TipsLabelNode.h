#pragma once
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The rotating tip line of the loading background: one text of its list on a dark backing,
// anchored at its bottom centre; every 5 s another text drawn from the whole list replaces it with
// a vertical flip of 0.5 s. A draw that repeats the text on screen changes nothing. No texts: no
// label and no timer.
class TipsLabelNode : public NodeBase {
 public:
  static constexpr float kInterval = 5;
  static constexpr float kFlipTime = 0.5f;
  static constexpr float kFontSize = 24;
  static constexpr std::uint8_t kBackingAlpha = 150;

  explicit TipsLabelNode(std::vector<std::string> textArr);

  // Draws a text, shows it unless it is on screen already, and comes again 5 s later.
  void showRandomTip();
  const std::string& getTipString() const { return tipString_; }
  const pf::NodePtr& getLabelNode() const { return labelNode_; }

 private:
  void showTip(const std::string& text);
  static pf::NodePtr newTipLabel(const std::string& text);

  std::vector<std::string> textArr_;
  std::string tipString_;
  pf::NodePtr labelNode_;
};

}  // namespace mj
