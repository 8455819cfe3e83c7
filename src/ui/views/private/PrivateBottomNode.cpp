/*
 * Builds a row of captioned picture buttons, each added at the right end, so the node's own
 * content size doubles as the layout cursor. A tap looks the target up at that moment and reports
 * only if it is a PrivateBottomTarget.
 */
#include "ui/views/private/PrivateBottomNode.h"

#include <algorithm>

#include "ui/uikit/ButtonHelper.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr float kCaptionSize = 18;

}  // namespace

PrivateBottomNode::PrivateBottomNode() {
  addIcon("#private_hall_gift.png", "PK礼包", [](PrivateBottomTarget& t, PrivateBottomNode& bar) { t.onShopSpriteClicked(bar); });
  addIcon("#private_hall_rule.png", "玩法说明",
          [](PrivateBottomTarget& t, PrivateBottomNode& bar) { t.onGameRuleSpriteClicked(bar); });
  addIcon("#private_hall_record.png", "历史战绩",
          [](PrivateBottomTarget& t, PrivateBottomNode& bar) { t.onRecordSpriteClicked(bar); });
}

void PrivateBottomNode::addIcon(const char* image, const char* caption, const Report& report) {
  auto face = pf::Sprite::create(image);
  const pf::Size size = face->getContentSize();
  auto button = ButtonHelper::createScaleButton(face, kPressScale, size);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The width so far is the right edge of the last icon. Starting from 0 with icons 100 wide, the
  // first spans 0 to 100 and the second starts at 124, which leaves the width at 224.
  const float left = getContentSize().width + (buttons_.empty() ? 0 : kSpacing);
  button->setPosition(left + size.width / 2, size.height / 2 + kCaptionSize);
  // The listener keeps its own copy of report, since the reference is to a temporary that ends
  // with this call.
  button->setClickedListener([this, report](VKButton&, bool) {
    auto target = getTarget();
    if (auto* bar = dynamic_cast<PrivateBottomTarget*>(target.get())) report(*bar, *this);
  });
  addChild(button);
  auto label = pf::Label::createWithSystemFont(caption, "", kCaptionSize);
  label->setTextColor(pf::Color4B(255, 255, 255, 255));
  label->setPosition(left + size.width / 2, kCaptionSize / 2);
  addChild(label);
  buttons_.push_back(button);
  setContentSize(pf::Size(left + size.width, std::max(getContentSize().height, size.height + kCaptionSize)));
}

}  // namespace mj
