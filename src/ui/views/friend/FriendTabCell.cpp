/*
 * Stacks three faces on one centre for the base button to switch between, with the label and the
 * red point drawn above them. create reads the label's text and hands it to build, which ends in
 * setTabEnabled so that a new tab starts enabled. That method swaps normal_ and selected_ as the
 * button's normal background. The red point is made on first use.
 */
#include "ui/views/friend/FriendTabCell.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/friend/FriendAtlas.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

const pf::Color4B kNormalText(96, 52, 20, 255);
const pf::Color4B kSelectedText(255, 240, 200, 255);

}  // namespace

std::shared_ptr<FriendTabCell> FriendTabCell::create(const pf::Table& params) {
  auto tab = std::make_shared<FriendTabCell>(params);
  tab->build(pf::TableReader::fieldOr(params, "name", std::string()));
  return tab;
}

FriendTabCell::FriendTabCell(const pf::Table&) : VKButton(pf::Table{{"isSwallowTouches", false}}) {}

void FriendTabCell::build(const std::string& name) {
  KitAtlas::addPlist(kFriendAtlas);
  setContentSize(pf::Size(kWidth, kHeight));
  const pf::Vec2 centre(kWidth / 2, kHeight / 2);
  auto normal = CompatDisplay::newSprite("#btn_tab_normal.png", centre);
  auto pressed = CompatDisplay::newSprite("#btn_tab_normal.png", centre);
  auto selected = CompatDisplay::newSprite("#btn_tab_on.png", centre);
  for (const auto& face : {normal, pressed, selected}) addChild(face);
  normal_ = normal;
  selected_ = selected;
  setOnBackground(pressed);
  name_ = pf::Label::createWithSystemFont(name, "", 23);
  name_->setAlignment(pf::TextHAlignment::Center);
  name_->setPosition(centre);
  addChild(name_, 2);
  setTabEnabled(true);
}

// The button shows its normal face when disabled too, so the selected face takes that role while
// the tab is selected.
void FriendTabCell::setTabEnabled(bool enabled) {
  // The face not chosen is no longer the button's background, so it has to be hidden by hand.
  setNormalBackground(enabled ? normal_ : selected_);
  (enabled ? selected_ : normal_)->setVisible(false);
  setEnabled(enabled);
  name_->setTextColor(enabled ? kNormalText : kSelectedText);
}

void FriendTabCell::setRedPointContent(int count) {
  // getRedPoint gives null until the first call here; a count of 0 makes the point too, but leaves
  // it hidden.
  if (!redPoint_) {
    redPoint_ = std::make_shared<RedPointNode>(pf::Table{{"content", 0}});
    redPoint_->setPosition(6, kHeight - 6);
    addChild(redPoint_, 3);
  }
  redPoint_->setContent(pf::Table(count));
  if (count > 0) {
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

}  // namespace mj
