/*
 * Shows a seat's discards and won tiles in views that are made once and refilled in place. The
 * records come first, then one view per record, then the thrown-tile hand. Each reset numbers the
 * records, copies tiles into the views by index and remembers a few of those views. The flag, the
 * take-back and both win effects work from the remembered views, so they depend on the latest
 * reset.
 */
#include "ui/views/game/seat/OutCardsNodeBase.h"

#include <algorithm>

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/seat/SeatFangPaoAnim.h"
#include "ui/views/game/seat/SeatHuPaiAnim.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr int kHandDepth = 999;
constexpr int kFlagDepth = 100;
constexpr int kEffectDepth = 100;
constexpr float kFlagBob = 6;
constexpr float kFlagOutline = 2;  // the drawn arrow's outline reaches this far below its tip
constexpr float kFlagStep = 0.3f;
constexpr float kHuPaiAnimDelay = 0.3f;

}  // namespace

// Half the hand's size past the edge puts its near side on the edge itself, provided the hand is
// anchored at its centre. A direction not listed rests below the bottom.
pf::Vec2 OutCardsNodeBase::getHandRestPoint(int direction, const pf::Size& size) {
  const auto cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
  switch (direction) {
    case kRightIndex: return {static_cast<float>(displayTable.right) + size.width / 2, cy};
    case kTopIndex: return {cx, static_cast<float>(displayTable.top) + size.height / 2};
    case kLeftIndex: return {static_cast<float>(displayTable.left) - size.width / 2, cy};
    default: return {cx, static_cast<float>(displayTable.bottom) - size.height / 2};
  }
}

// The views are made from the records, so initConfig() must come first. The last call is made for
// its effect: a side's override creates and places its hand there.
void OutCardsNodeBase::build() {
  initConfig();
  initLayout();
  getHandNodeCardAnim();
}

// Old records are dropped whole, but existing views are not remade. initState() runs before
// initPosInfo(), so a side can use a record's state while placing it.
void OutCardsNodeBase::makeRecords(int count) {
  infoList_.assign(count, SlotRecord{});
  initState();
  initPosInfo();
}

void OutCardsNodeBase::initConfig() { makeRecords(kDefaultSlotCount); }

CardNodePtr OutCardsNodeBase::newCardNode(int state) const { return CardNode::create(nullptr, pf::Table{{"state", state}}); }

// Views must come back in the order of the records, because resetData() pairs the two by index.
// The anchor makes x and y the middle of the tile's bottom edge.
std::vector<CardNodePtr> OutCardsNodeBase::addCardNodeArrWithConfig(const std::vector<SlotRecord>& records) {
  std::vector<CardNodePtr> views;
  for (const SlotRecord& record : records) {
    CardNodePtr view = newCardNode(record.state);
    view->setAnchorPoint(pf::Vec2(0.5f, 0));
    view->setPosition(record.x, record.y);
    view->setScale(record.scale);
    view->setTag(record.tag);
    addChild(view, record.zorder);
    views.push_back(view);
  }
  return views;
}

void OutCardsNodeBase::initLayout() {
  cardNodeArr_ = addCardNodeArrWithConfig(infoList_);
  addOutFlag();
}

void OutCardsNodeBase::addOutFlag() {
  outFlag_ = pf::Node::create();
  outFlag_->setVisible(false);
  addChild(outFlag_, kFlagDepth);
  pf::NodePtr arrow;
  if (pf::SpriteFrameCache::getInstance().getSpriteFrameByName(kOutFlagFrame)) {
    arrow = pf::Sprite::createWithSpriteFrameName(kOutFlagFrame);
  } else {
    // Without the table atlas the flag is a drawn arrow pointing down at the tile.
    auto drawn = pf::DrawNode::create();
    // The polygon fills this box, so the (0.5, 0) anchor below falls on (12, 0), the arrow's tip.
    drawn->setContentSize(pf::Size(24, 22));
    drawn->drawPolygon({{0, 22}, {24, 22}, {12, 0}}, pf::Color4F{1, 0.82f, 0.1f, 1}, 1.5f, pf::Color4F{0.55f, 0.2f, 0, 1});
    arrow = drawn;
  }
  arrow->setAnchorPoint(pf::Vec2(0.5f, 0));
  arrow->setPosition(0, kFlagBob);
  outFlag_->addChild(arrow);
  // The arrow bobs inside outFlag_, which itself stays still, so showOutFlag() can move the flag
  // without disturbing the running action.
  arrow->runAction(pf::RepeatForever::create(pf::Sequence::create(
      {pf::MoveTo::create(kFlagStep, pf::Vec2(0, kFlagBob)), pf::MoveTo::create(kFlagStep, pf::Vec2(0, -kFlagBob))})));
}

void OutCardsNodeBase::placeHandNodeCardAnim(std::shared_ptr<HandNodeBase> hand) {
  handNodeCardAnim_ = std::move(hand);
  addChild(handNodeCardAnim_, kHandDepth);
  handNodeCardAnim_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The rest point is in table points, while a child is placed in this node's own space.
  handNodeCardAnim_->setPosition(convertToNodeSpace(getHandRestPoint(direction_, handNodeCardAnim_->getContentSize())));
  handNodeCardAnim_->setVisible(false);
}

// With 28 slots in plain order, 3 discards and 2 wins, slots 1 to 3 take discards 1 to 3, slot 28
// takes win 1 and slot 27 win 2. Discards go first when both want a slot, and whatever finds no
// slot is not shown. Only records named in `order` are cleared, so it should name every slot, each
// within infoList_.
void OutCardsNodeBase::assignAlong(const std::vector<int>& order, int d, int w) {
  const int n = static_cast<int>(order.size());
  for (int k = 1; k <= n; ++k) {
    SlotRecord& record = infoList_[order[k - 1] - 1];
    record.outIndex.reset();
    record.winIndex.reset();
    if (k <= d) record.outIndex = k;
    else if (k >= n - w + 1) record.winIndex = n - k + 1;
  }
}

// Needs at least 30 records, more than the default count. With breakpoint 17 the order is 1-17,
// 22-27, 18-21, 28-30: discard 18 lands in slot 22, and four wins take slots 30, 29, 28 and 21.
void OutCardsNodeBase::assignAlongBreakpoint(int d, int w, std::optional<int> breakpoint) {
  constexpr int kRows = 21;
  int b = breakpoint && *breakpoint > 0 ? *breakpoint : d;
  b = std::min(b, kRows);
  std::vector<int> order;
  auto run = [&order](int from, int to) {
    for (int slot = from; slot <= to; ++slot) order.push_back(slot);
  };
  if (b == kRows) {
    run(1, 30);
  } else {
    run(1, b);
    run(22, 27);
    run(b + 1, kRows);
    run(28, 30);
  }
  assignAlong(order, d, w);
}

// Call this after the base resetData(), which ends by switching the mode on. 14 discards with 3
// wins still allow it; a 15th discard or a 4th win does not.
void OutCardsNodeBase::narrowBothHandMode(int d, int w) {
  constexpr int kMaxWins = 3, kMaxDiscards = 14;
  setEnableBothHandMode(w <= kMaxWins && d <= kMaxDiscards);
}

void OutCardsNodeBase::getResetInfoList(int d, int w, std::optional<int>) {
  std::vector<int> order(infoList_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
  assignAlong(order, d, w);
}

// An override of getResetInfoList() must keep outIndex within 1 to d and winIndex within 1 to w,
// since both index the lists here unchecked. Entries of `outs` must not be null.
void OutCardsNodeBase::resetData(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint,
                                 bool isBeWin) {
  const int d = static_cast<int>(outs.size()), w = static_cast<int>(wins.size());
  getResetInfoList(d, w, breakpoint);
  nextOutCardNode_ = lastOutCardNode_ = lastWinCardNode_ = nullptr;
  shownOutCount_ = 0;
  for (std::size_t i = 0; i < infoList_.size() && i < cardNodeArr_.size(); ++i) {
    const SlotRecord& record = infoList_[i];
    const CardNodePtr& view = cardNodeArr_[i];
    CardDataPtr tile;
    bool mark = false;
    if (record.outIndex) {
      tile = outs[*record.outIndex - 1]->getCardData();
      // The last discard takes the win mark in whichever slot the fill order put it.
      mark = isBeWin && *record.outIndex == d;
    } else if (record.winIndex) {
      tile = wins[*record.winIndex - 1];
      mark = true;
    }
    view->setCardData(tile);
    view->setShowHuMark(tile && mark);
    // The first empty view in slot order; it stays null when every slot holds a tile.
    if (!tile && !nextOutCardNode_) nextOutCardNode_ = view;
    if (tile && record.outIndex) {
      lastOutCardNode_ = view;
      ++shownOutCount_;
    }
    // The newest win has the highest index, so with 2 wins in 28 plain slots this is slot 27.
    if (record.winIndex && *record.winIndex == w) lastWinCardNode_ = view;
  }
  setEnableBothHandMode(true);
}

void OutCardsNodeBase::showOutFlag(const CardDataPtr& tile) {
  const CardNodePtr& view = lastOutCardNode_;
  if (!tile || !view || !view->getCardData() || view->getCardData()->getId() != tile->getId()) {
    hideOutFlag();
    return;
  }
  // For a tile 100 high at scale 0.5, anchored at its bottom at y 200, the flag rests at 200 + 50
  // + 6 + 2 = 258. ScaleX serves both axes because tiles are scaled evenly.
  const pf::Vec2 p = view->getPosition(), a = view->getAnchorPoint();
  const pf::Size size = view->getContentSize();
  const float s = view->getScaleX();
  // The flag bobs kFlagBob either way: resting that much (and the arrow's outline) above the tile's
  // top edge, it never dips onto the face, whose number stands at the top.
  outFlag_->setPosition(p.x + (0.5f - a.x) * size.width * s,
                        p.y + (1 - a.y) * size.height * s + kFlagBob + kFlagOutline);
  outFlag_->setVisible(true);
}

void OutCardsNodeBase::hideOutFlag() { outFlag_->setVisible(false); }

bool OutCardsNodeBase::takeBackLastOut(const CardData& tile) {
  const CardNodePtr view = lastOutCardNode_;
  if (!view || !view->getCardData() || view->getCardData()->getId() != tile.getId()) return false;
  view->setCardData(nullptr);
  view->setShowHuMark(false);
  hideOutFlag();
  nextOutCardNode_ = view;
  // With no last discard left, a second call returns false until a reset or setLastOutCardNode()
  // names one.
  lastOutCardNode_ = nullptr;
  --shownOutCount_;
  return true;
}

void OutCardsNodeBase::clear() {
  hideOutFlag();
  resetData({}, {}, std::nullopt, false);
}

void OutCardsNodeBase::setHandNodeCardData(int skin, const std::vector<int>& adorns) {
  if (handNodeCardAnim_) handNodeCardAnim_->setHandData(skin, adorns);
}

void OutCardsNodeBase::setCardBackground(const std::optional<CardBackgroundData>& record) {
  cardBackgroundData_ = record;
  for (const auto& view : cardNodeArr_) view->setCardBackground(record);
}

void OutCardsNodeBase::handleShowFangPaoAnim(const BusPayload& event) {
  // A payload without a targetDir reads as -1, which matches none of the four sides.
  if (pf::TableReader::wholeOr(event.data, "targetDir", -1) != direction_) return;
  if (!lastOutCardNode_ || !lastOutCardNode_->getCardData()) return;
  auto anim = SeatFangPaoAnim::create();
  if (!anim) return;
  const pf::Size& size = lastOutCardNode_->getContentSize();
  anim->setPosition(size.width / 2, size.height / 2 + 20);
  lastOutCardNode_->addChild(anim, kEffectDepth);
}

// The delay runs on the area rather than on a tile, because the tile is chosen only when the delay
// ends.
void OutCardsNodeBase::handleShowHuPaiAnim(const BusPayload& event) {
  if (!pf::TableReader::fieldOr(event.data, "isSiChuanGame", false) ||
      pf::TableReader::wholeOr(event.data, "targetDir", -1) != direction_)
    return;
  // The newest won tile is read after the delay, so a reset in between moves the effect with it.
  runAction(pf::Sequence::create({pf::DelayTime::create(kHuPaiAnimDelay), pf::CallFunc::create([this] {
                                    if (!lastWinCardNode_ || !lastWinCardNode_->getCardData()) return;
                                    auto anim = SeatHuPaiAnim::create();
                                    if (!anim) return;
                                    const pf::Size& size = lastWinCardNode_->getContentSize();
                                    anim->setPosition(size.width / 2, size.height / 2);
                                    lastWinCardNode_->addChild(anim, kEffectDepth);
                                  })}));
}

void OutCardsNodeBase::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleShowFangPaoAnim(msg); }, kShowFangPaoAnim);
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleShowHuPaiAnim(msg); }, kShowHuPaiAnim);
}

void OutCardsNodeBase::onExitTransitionStart() {
  // The handlers hold a bare `this`, so none may stay registered once the node is gone.
  unregAllMsg(this);
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
