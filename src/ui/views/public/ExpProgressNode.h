#pragma once
#include <optional>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The experience bar of the top bars: a stretched background and, above it, a fill whose width is
// the share of the level's experience reached.
class ExpProgressNode : public NodeBase {
 public:
  static constexpr float kDefaultWidth = 132;
  static constexpr float kHeight = 12;
  // A fill that shows at all is at least this wide, so a small share stays visible.
  static constexpr float kMinFill = 40;

  // Params: `width` (132 when absent).
  explicit ExpProgressNode(const pf::Table& params = pf::Table::object());

  // The level is not used. With no experience of the level (0 or less) the fill hides.
  void resetExp(long long exp, std::optional<int> level, long long maxExp);
  const pf::Scale9SpritePtr& getFill() const { return fill_; }

 private:
  float width_ = kDefaultWidth;
  pf::Scale9SpritePtr background_;
  pf::Scale9SpritePtr fill_;
};

}  // namespace mj
