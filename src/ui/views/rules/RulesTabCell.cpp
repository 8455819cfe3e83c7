/*
 * Builds one clickable tab from background sprites and a title label, then fills it from a game
 * type's record. create is the way in: it runs build, which makes the label that resetData writes
 * to.
 */
#include "ui/views/rules/RulesTabCell.h"

#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {
namespace {

constexpr float kFontSize = 25;
// A fixed place, a little left of the middle (124) of a default 248-wide cell; it does not follow
// size_.
constexpr float kTitleX = 114;
constexpr pf::Color4B kTitleColor{89, 40, 0, 255};

}  // namespace

RulesTabCellPtr RulesTabCell::create(const pf::Size& size) {
  auto cell = std::make_shared<RulesTabCell>(size);
  cell->build();
  return cell;
}

RulesTabCell::RulesTabCell(const pf::Size& size) : VKButton(pf::Table{{"isSwallowTouches", false}}), size_(size) {}

void RulesTabCell::build() {
  setContentSize(size_);
  auto background = [&](const char* frame) {
    pf::NodePtr node = CompatDisplay::newSprite(frame);
    node->setAnchorPoint(pf::Vec2(0, 0.5f));
    // With the left-middle anchor this sets the sprite against the left edge at half height, y 48
    // for the default 96.
    node->setPosition(0, size_.height / 2);
    addChild(node);
    return node;
  };
  setNormalBackground(background("#btn_tab2_normal.png"));
  setOnBackground(background("#btn_tab2_on.png"));
  setSelectedBackground(background("#btn_tab2_on.png"));
  LabelParams params;
  params.size = kFontSize;
  params.color = kTitleColor;
  title_ = CompatDisplay::newTTFLabel(params);
  title_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  title_->setPosition(kTitleX, size_.height / 2);
  addChild(title_, 1);
  updateTitleState(getState());
}

void RulesTabCell::resetData(const RuleTabData& data) {
  data_ = data;
  // A record without a name shows an empty title.
  title_->setString(data.getName().value_or(""));
}

}  // namespace mj
