/*
 * Builds a tab button from stretched background images and a centred title, and keeps the tab
 * record that resetData last gave it.
 */
#include "ui/views/arena/ArenaRuleTabCell.h"

#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {
constexpr pf::Color3B kTitleColor{89, 40, 0};
}

// Touches are not swallowed, so a drag that starts on a tab can also reach the list around it.
ArenaRuleTabCell::ArenaRuleTabCell(const pf::Size& size) : VKButton(pf::Table{{"isSwallowTouches", false}}) {
  setContentSize(size);
  auto background = [&](const char* frame) {
    auto node = pf::Scale9Sprite::create(frame);
    node->setContentSize(size);
    node->setAnchorPoint(pf::Vec2(0, 0));
    addChild(node);
    return node;
  };
  setNormalBackground(background("#btn_tab2_normal.png"));
  setOnBackground(background("#btn_tab2_on.png"));
  // The same picture as the on state but a node of its own, since each call of the helper creates
  // and adds a new child.
  setSelectedBackground(background("#btn_tab2_on.png"));
  title_ = pf::Label::createWithSystemFont("", "Arial", 26);
  title_->setTextColor(pf::Color4B(kTitleColor.r, kTitleColor.g, kTitleColor.b, 255));
  title_->setPosition(size.width / 2, size.height / 2);
  addChild(title_, 1);
  updateTitleState(getState());
}

void ArenaRuleTabCell::resetData(const ArenaRuleTab& tab) {
  tab_ = tab;
  title_->setString(tab.name);
}

}  // namespace mj
