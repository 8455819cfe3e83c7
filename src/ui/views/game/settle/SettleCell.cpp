/*
 * Builds a settlement card from its layout file and the player's data, and keeps the registry that
 * maps class names to card factories. initNewLayout() loads the layout, looks up its named nodes,
 * fills head, result and win flag, and calls newModeUi() last so that mode cards find everything
 * in place. Nodes the layout lacks stay null in the members, so users of the getters have to check
 * them.
 */
#include "ui/views/game/settle/SettleCell.h"

#include <cstdio>
#include <map>

#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/settle/SettleCellHeadNode.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

namespace mj {
namespace {

using CellFactory = std::function<SettleCellPtr(SeatLocalSettlePlayerDataPtr, int)>;

// The map is created on first use, so a registration made during static initialisation works
// whatever order the source files are initialised in.
std::map<std::string, CellFactory>& cellFactories() {
  static std::map<std::string, CellFactory> factories;
  return factories;
}

constexpr int kWinStatus = 1;
constexpr int kLoseStatus = -1;

}  // namespace

SettleCellPtr SettleCell::createWithName(const std::string& className, SeatLocalSettlePlayerDataPtr data, int index) {
  const auto& factories = cellFactories();
  if (auto it = factories.find(className); it != factories.end()) return it->second(std::move(data), index);
  // An unregistered name is no error; it gives the base card. `data` is still intact here, because
  // the move above happens only on the path that returns.
  return create(std::move(data), index);
}

void SettleCell::registerCell(const std::string& className, CellFactory factory) {
  // Registering a name again replaces its earlier factory.
  cellFactories()[className] = std::move(factory);
}

SettleCell::SettleCell(SeatLocalSettlePlayerDataPtr data) : data_(std::move(data)) {}

SettleCell::SkinStyle SettleCell::getNewSkinStyle(int status) {
  if (status == kWinStatus) return {"#table_settle_win_fonts.png", "#table_settle_win_red.png"};
  if (status == kLoseStatus) return {"#table_settle_lost_fonts.png", "#table_settle_lost_blue.png"};
  // Every status other than 1 and -1 gets the draw look, 0 included.
  return {"#table_settle_pj_fonts.png", "#table_settle_pj_green.png"};
}

// Called by create() after construction, not from the constructor, so that newModeUi() reaches the
// derived class's version.
void SettleCell::initNewLayout(int index) {
  pf::LayoutFile layout = pf::LayoutReader::load(kLayout).valueOr({});
  if (!layout) return;
  layout_ = layout.root;
  addChild(layout_, 10);
  settleCellPanel_ = pf::LayoutReader::findChild(*layout_, "settleCellPanel");
  // Without the layout or this panel the build stops: the card gets no size from it and
  // newModeUi() is not called.
  if (!settleCellPanel_) return;
  // The card button takes the touches, not the panel.
  if (auto widget = std::dynamic_pointer_cast<pf::Widget>(settleCellPanel_)) widget->setTouchEnabled(false);
  const pf::Size size = settleCellPanel_->getContentSize();
  setContentSize(size);
  layout_->setPosition(0, 0);

  if (auto headNode = pf::LayoutReader::findChild(*settleCellPanel_, "headNode")) addHead(headNode, index);
  // Missing data is shown as a draw with no wins.
  showResult(data_ ? data_->getWinStatus() : 0);
  showWinFlag(data_ ? data_->getCurrentWins() : 0);

  achievementNode_ = pf::LayoutReader::findChild(*layout_, "achievementNode");
  otherAddPanel_ = pf::LayoutReader::findChild(*settleCellPanel_, "otherAddPanel");
  gameTypePanel_ = pf::LayoutReader::findChild(*settleCellPanel_, "gameTypePanel");
  if (gameTypePanel_) {
    specialPanel_ = pf::LayoutReader::findChild(*gameTypePanel_, "specialPanel");
    winActionPanel_ = pf::LayoutReader::findChild(*gameTypePanel_, "winActionPanel");
  }
  newModeUi();
}

void SettleCell::addHead(const pf::NodePtr& headNode, int index) {
  if (index == 1) {
    // The player's own card glows round its head.
    auto glow = pf::Scale9Sprite::create("#table_settle_head_grow.png", pf::Rect(16, 16, 1, 1));
    glow->setPreferredSize(pf::Size(kGlowSize, kGlowSize));
    glow->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    glow->runAction(pf::RepeatForever::create(
        pf::Sequence::create({pf::FadeOut::create(kGlowFade), pf::FadeIn::create(kGlowFade)})));
    // Above the head, which is added at 2. At 138 points against the head frame's 134 it reaches 2
    // points past each side, and one fade out and in takes 2.4 s.
    headNode->addChild(glow, 3);
    headGlow_ = glow;
  }
  auto head = SettleCellHeadNode::create();
  // The head is a button of its own; it is disabled here because the whole card is the button.
  head->setEnabled(false);
  if (data_) {
    head->setSex(data_->getSex());
    const std::string nickname = data_->getNickname();
    if (!nickname.empty()) head->setNickName(nickname);
    head->setIconUrl(data_->getIconUrl());
  }
  headNode->addChild(head, 2);
  head_ = head;
}

void SettleCell::showResult(int status) {
  const SkinStyle style = getNewSkinStyle(status);
  auto bg = std::dynamic_pointer_cast<pf::Sprite>(pf::LayoutReader::findChild(*settleCellPanel_, "settleBg"));
  // The background comes first: if it is missing, the result word is not set either.
  if (!bg) return;
  settleResultBg_ = bg;
  pf::LayoutReader::setImage(*bg, style.statusjiesuanBg);
  bg->setVisible(true);
  auto word = std::dynamic_pointer_cast<pf::Sprite>(pf::LayoutReader::findChild(*settleCellPanel_, "resultFlat"));
  if (!word || style.statusFlag.empty()) return;
  settleResultStr_ = word;
  pf::LayoutReader::setImage(*word, style.statusFlag);
  word->setVisible(true);
}

void SettleCell::showWinFlag(int wins) {
  shengLiFlagNode_ = settleCellPanel_->getChildByName("settleCellPanel");
  if (!shengLiFlagNode_) return;
  // Zero wins leaves the flag's visibility as the layout has it. One win shows the flag alone, and
  // the count is added from two wins up.
  if (wins > 0) shengLiFlagNode_->setVisible(true);
  if (wins <= 1) return;
  auto text = pf::LayoutReader::findChild(*shengLiFlagNode_, "shengliTextImg");
  if (!text) return;
  KitAtlas::addPlist("texture/jiesuan_num_yellow.plist");
  // One image per digit, each earlier digit a tenth smaller than the one after it.
  const std::string digits = std::to_string(wins);
  std::string markup;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    char scale[16];
    // For 125 the scales are 0.8, 0.9 and 1. An int has at most ten digits, so the smallest
    // possible scale is 0.1 and never reaches zero.
    std::snprintf(scale, sizeof scale, "%g", 1 - double(digits.size() - 1 - i) * 0.1);
    markup += "<img src='#jiesuan_num_yellow_" + std::string(1, digits[i]) + ".png' scale=" + scale + " />";
  }
  auto label = RichLabel::create(pf::Table{{"charSpace", kStreakSpacing}});
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setPosition(text->getPosition());
  label->setString(markup);
  shengLiFlagNode_->addChild(label, 3);
  winsLabel_ = label;
  // The number takes the text's old place and the text moves right to make room, so the position
  // must be read before this shift and the markup set before the width is measured. With the text
  // at 20 and a number 60 wide, the text goes to 90.
  text->setPositionX(text->getPositionX() + label->getContentSize().width + kStreakGap);
}

}  // namespace mj
