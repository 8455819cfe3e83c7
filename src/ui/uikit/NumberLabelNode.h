#pragma once
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// A progress, done over needed, in white sprite digits either side of a slash image. Takes no
// touches.
class NumberLabelNode : public NodeBase {
 public:
  static constexpr const char* kAtlas = "texture/white_num.plist";

  explicit NumberLabelNode(const pf::Table& params = {});

  // Redraws only the side whose number changed.
  void updateProgressLabel(long left, long right);

  const pf::SpritePtr& getMidProgressLabel() const { return midProgressLabel_; }
  void setMidProgressLabel(const pf::SpritePtr& label) { midProgressLabel_ = label; }
  long getLeftNumber() const { return leftNumber_; }
  long getRightNumber() const { return rightNumber_; }
  const std::vector<pf::SpritePtr>& getLeftDigits() const { return leftDigits_; }
  const std::vector<pf::SpritePtr>& getRightDigits() const { return rightDigits_; }

 private:
  enum class Side { Left, Right };
  void drawNumber(Side side, long number);

  pf::SpritePtr midProgressLabel_;
  long leftNumber_ = 0;
  long rightNumber_ = 0;
  std::vector<pf::SpritePtr> leftDigits_;
  std::vector<pf::SpritePtr> rightDigits_;
};

}  // namespace mj
