/*
 * Draws one meld in four tile views that are made once and refilled. setPairData() stores the meld
 * before passing its tiles on, because the choice between face up and face down reads the stored
 * meld.
 */
#include "ui/views/game/seat/PairNode.h"

#include "services/ManagerRegistry.h"
#include "services/configs/MjConfig.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "services/models/bag/BagManager.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

}  // namespace

PairNode::PairNode(const pf::Table& params)
    : showState_(pf::TableReader::wholeOr(params, "showState", MjConfig::kBottomHandFallShowState)),
      hideState_(pf::TableReader::wholeOr(params, "hideState", MjConfig::kBottomHandFallHideState)) {}

void PairNode::build() {
  initConfig();
  initLayout();
}

// Every record returns to its defaults before the side's hooks fill it, and initLayout() reads the
// result afterwards.
void PairNode::initConfig() {
  infoList_ = SlotRecords{};
  initPosInfo();
  initScaleInfo();
  initZorderInfo();
  initStateInfo();
}

void PairNode::initScaleInfo() {
  for (SlotRecord& record : infoList_) record.scale = 1;
}

void PairNode::initZorderInfo() {
  // Tiles get z 1 to 4, so a later tile covers an earlier one where they overlap.
  for (int i = 0; i < kTileCount; ++i) infoList_[i].zorder = i + 1;
}

void PairNode::initStateInfo() {
  for (SlotRecord& record : infoList_) record.state = showState_;
}

CardNodePtr PairNode::newCardNode(int state) const { return CardNode::create(nullptr, pf::Table{{"state", state}}); }

void PairNode::initLayout() {
  cardNodeArr_.clear();
  for (const SlotRecord& record : infoList_) {
    CardNodePtr view = newCardNode(record.state);
    view->setAnchorPoint(pf::Vec2(record.anchorX, record.anchorY));
    view->setPosition(record.x, record.y);
    view->setScale(record.scale);
    addChild(view, record.zorder);
    cardNodeArr_.push_back(view);
  }
}

void PairNode::setPairData(const PairDataPtr& pair) {
  // Null is never skipped, so clearing always reaches the views.
  if (pair == pairData_ && pair) return;
  pairData_ = pair;
  setCardDataArr(pair ? &pair->getAllCardData() : nullptr);
}

void PairNode::setCardDataArr(const CardDataArr* tiles) {
  for (int i = 0; i < static_cast<int>(cardNodeArr_.size()); ++i) {
    const CardNodePtr& view = cardNodeArr_[i];
    // The state is set on every refill, so a view that lay face down turns up again for the next
    // meld. A meld of three tiles leaves the fourth view with null.
    view->setCardState(getStateWithIndex(i + 1));
    view->setCardData(tiles && i < static_cast<int>(tiles->size()) ? (*tiles)[i] : nullptr);
  }
}

// `index` counts from 1: a concealed kong hides tiles 1 to 3 and shows tile 4.
int PairNode::getStateWithIndex(int index) const {
  if (pairData_ && pairData_->getAction() == MjPairType::kAnGang && index <= 3) return hideState_;
  return showState_;
}

void PairNode::setCardBackground(const std::optional<CardBackgroundData>& record) {
  // Without a record, the bag's current background is used.
  const auto skin = record ? record : gMgr().getBagManager()->getCurrentCardBackgroundData();
  for (const auto& view : cardNodeArr_) view->setCardBgData(skin);
}

}  // namespace mj
