/*
 * Draws an experience bar as two stretched sprites, where resetExp alone sizes the upper one and
 * shows or hides it.
 */
#include "ui/views/public/ExpProgressNode.h"

#include <algorithm>

#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {

ExpProgressNode::ExpProgressNode(const pf::Table& params) : NodeBase(params) {
  if (params.is_object() && params.contains("width") && params["width"].is_number()) width_ = params["width"].get<float>();
  setContentSize(pf::Size(width_, kHeight));
  const pf::Rect insets(7, 3, 8, 3);
  background_ = CompatDisplay::newScale9Sprite("#public_load_a_02.png", pf::Vec2(), pf::Size(width_, kHeight), insets);
  background_->setAnchorPoint(pf::Vec2(0, 0));
  addChild(background_);
  fill_ = CompatDisplay::newScale9Sprite("#public_load_a_01.png", pf::Vec2(0, 1), pf::Size(0, kHeight), insets);
  fill_->setAnchorPoint(pf::Vec2(0, 0));
  // Hidden until resetExp finds a share to show.
  fill_->setVisible(false);
  addChild(fill_, 1);
}

void ExpProgressNode::resetExp(long long exp, std::optional<int>, long long maxExp) {
  // Without a positive maximum there is no share to work out, and zero would be divided by below.
  if (maxExp <= 0) {
    fill_->setVisible(false);
    return;
  }
  // Experience past the level's (a level-up not yet applied) fills the bar, no more.
  float width = std::min(width_, width_ * static_cast<float>(exp) / static_cast<float>(maxExp));
  // At the default width, 10 of 100 gives 13.2 and is raised to 40, while 50 of 100 gives 66 and
  // stays.
  if (width > 0 && width < kMinFill) width = kMinFill;
  // Negative experience gives a negative width, which becomes 0 here and hides the fill.
  fill_->setContentSize(pf::Size(std::max(width, 0.0f), kHeight));
  fill_->setVisible(width > 0);
}

}  // namespace mj
