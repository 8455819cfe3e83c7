/*
 * Draws two numbers as rows of digit sprites growing outwards from a slash sprite. Each side keeps
 * its sprites in its own list, so drawNumber can replace one side and leave the other alone.
 */
#include "ui/uikit/NumberLabelNode.h"

#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr int kSlashDepth = 4;
constexpr int kDigitDepth = 6;
constexpr float kDigitGap = 12;

}  // namespace

NumberLabelNode::NumberLabelNode(const pf::Table& params) : NodeBase(params) {
  // The atlas is loaded before the first sprite that names one of its frames.
  KitAtlas::addPlist(kAtlas);
  midProgressLabel_ = pf::Sprite::create("#white_num_s_xie.png");
  midProgressLabel_->setPosition(pf::Vec2(0, 0));
  addChild(midProgressLabel_, kSlashDepth);
  // Draws the starting zeros directly, because updateProgressLabel would skip them as unchanged.
  drawNumber(Side::Left, leftNumber_);
  drawNumber(Side::Right, rightNumber_);
}

void NumberLabelNode::updateProgressLabel(long left, long right) {
  if (left != leftNumber_) drawNumber(Side::Left, left);
  leftNumber_ = left;
  if (right != rightNumber_) drawNumber(Side::Right, right);
  rightNumber_ = right;
}

void NumberLabelNode::drawNumber(Side side, long number) {
  std::vector<pf::SpritePtr>& digits = side == Side::Left ? leftDigits_ : rightDigits_;
  for (const auto& digit : digits) digit->removeFromParent();
  digits.clear();

  const std::string text = std::to_string(number);
  const pf::Vec2 slash = midProgressLabel_->getPosition();
  // Every digit takes the same step, whatever its own width; the left number ends next to the slash.
  const float step = midProgressLabel_->getContentSize().width / 2 + kDigitGap;
  const float n = static_cast<float>(text.size());
  for (std::size_t i = 1; i <= text.size(); ++i) {
    auto digit = pf::Sprite::create("#white_num_s_" + text.substr(i - 1, 1) + ".png");
    const float index = static_cast<float>(i);
    // With a slash 10 wide at x 0 the step is 5 + 12 = 17: a 42 on the right stands at 17 and 34,
    // on the left at -34 and -17, so both read left to right.
    const float x = side == Side::Right ? slash.x + step * index : slash.x - step * (n + 1 - index);
    digit->setPosition(pf::Vec2(x, slash.y));
    addChild(digit, kDigitDepth);
    digits.push_back(digit);
  }
}

}  // namespace mj
