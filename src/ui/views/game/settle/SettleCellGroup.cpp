/*
 * Assembles one player's place on the settlement screen and passes its touches on to the target.
 * initLayout() makes the card, takes its size and puts the variant's node into the card's panel;
 * the detail is made only when showDetail() first runs. Clicks on the card and both detail
 * callbacks end in cellOnClicked(sender), so the target hears of them through one call.
 */
#include "ui/views/game/settle/SettleCellGroup.h"

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

SettleCellGroup::SettleCellGroup(const Params& params) : data_(params.data) {
  // Done in the constructor so that the frames are loaded before initLayout() builds the card that
  // uses them.
  for (const char* atlas : {"texture/table_settle.plist", "texture/fonts_blue.plist", "texture/fonts_yellow.plist"})
    KitAtlas::addPlist(atlas);
}

void SettleCellGroup::initLayout(const Params& params) {
  settleCell_ = newSettleCell(params.settleCellName, data_, params.index);
  settleCell_->setAnchorPoint(pf::Vec2(0, 0));
  settleCell_->setPosition(0, 0);
  // The callback holds a plain `this`. The group owns the card and the card holds the callback, so
  // a shared pointer here would keep both alive for good.
  settleCell_->onButtonClicked([this](VKButton& button, bool) { cellOnClicked(&button); });
  addChild(settleCell_, 10);
  setContentSize(settleCell_->getContentSize());
  const pf::NodePtr& panel = settleCell_->getGameTypePanel();
  // A card without this panel simply has no variant part; its size and click handling are already
  // set.
  if (!panel) return;
  gameUINode_ = newGameUINode(data_, settleCell_->getSpecialPanel(), settleCell_->getWinActionPanel());
  if (!gameUINode_) return;
  gameUINode_->setAnchorPoint(pf::Vec2(0, 0));
  gameUINode_->setPosition(0, 0);
  gameUINode_->setContentSize(panel->getContentSize());
  panel->addChild(gameUINode_);
}

void SettleCellGroup::cellOnClicked(pf::Node* sender) {
  // With no target, or one that lacks this interface, the click is dropped.
  if (auto target = target_.as<SettleCellGroupCallback>()) target->settleCellOnClicked(*this, sender);
}

void SettleCellGroup::playSettleGoldAnim() { settleCell_->playGoldAnim(); }

void SettleCellGroup::settleDetailOnClosed(pf::Node* sender) { cellOnClicked(sender); }

void SettleCellGroup::cellOnClicked(PlayerSettleDetailNodeBase& /*detail*/, pf::Node* sender) { cellOnClicked(sender); }

void SettleCellGroup::showDetail(std::function<void()> done) {
  if (!detailNode_) {
    const std::string font = settleCell_ ? settleCell_->getGoldFontName() : "jinb";
    detailNode_ = newPlayerSettleDetailNode({data_, kDetailSize, font});
    const pf::Size size = getContentSize();
    detailNode_->setAnchorPoint(pf::Vec2(0, 0.5f));
    // Right of the card and 12 above its middle: a group 400 high puts the detail's centre line at
    // 212.
    detailNode_->setPosition(size.width + kDetailGap, size.height / 2 + kDetailRaise);
    // shared_from_this() needs the group to be owned by a shared_ptr already, as it is after
    // create().
    detailNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    addChild(detailNode_, 1);
    // While its content is out, a touch on the detail stays on it: it neither fades the screen
    // away (a hold on the background) nor reaches the cards below it.
    NodeHelpers::setBlock(*detailNode_->getActionNode(), true);
  }
  detailNode_->show(std::move(done));
}

void SettleCellGroup::hideDetail(std::function<void()> done) {
  if (detailNode_) detailNode_->hide(std::move(done));
  else if (done) done();
}

std::shared_ptr<SettleCellGameUINode> SettleCellGroup::newGameUINode(const SeatLocalSettlePlayerDataPtr& row,
                                                                     const pf::NodePtr& specialPanel,
                                                                     const pf::NodePtr& winActionPanel) {
  return SettleCellGameUINode::create({row, specialPanel, winActionPanel});
}

SettleCellPtr SettleCellGroup::newSettleCell(const std::string& className, const SeatLocalSettlePlayerDataPtr& data,
                                             int index) {
  return SettleCell::createWithName(className, data, index);
}

std::shared_ptr<PlayerSettleDetailNodeBase> SettleCellGroup::newPlayerSettleDetailNode(
    const PlayerSettleDetailNodeBase::Params& params) {
  return PlayerSettleDetailNodeBase::create(params);
}

}  // namespace mj
