/*
 * Runs the player's own hand row: it lays out the slots, turns touches into selections and discard
 * requests, and closes the row after a discard. resetData derives the row's display and touch
 * state from the seat's situation. A touch selects a tile through setSelectedCardNode, and lifting
 * off goes through cardOnClicked to didSelectedDiscard, which only asks the target. The tile
 * leaves the row when discardWithCardNode is called, and closeGap then sorts the drawn tile in. In
 * ting group mode a touch on a tile is reported as one click on the whole hand.
 */
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"

#include "services/configs/PlatformConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"

namespace mj {
namespace {

constexpr const char* kChooseSound = "sound/choose.";
constexpr const char* kDealSound = "sound/fapai.";
constexpr int kGuardTag = 0x4d4a10;
constexpr int kGapTag = 0x4d4a11;

const CardNode::Config& lyingTile() { return *CardNode::getCardConfigWithState(MjConfig::kBottomHandFallShowState); }
// Tiles overlap by 4: a tile 70 wide gives a step of 66.
float tileStep() { return lyingTile().bgw - 4; }

pf::Table ownStates() {
  using namespace MjConfig;
  return {{"showStandState", kBottomHandStandShowState}, {"hideStandState", kBottomHandStandShowState},
          {"showFallState", kBottomHandFallShowState},   {"hideFallState", kBottomHandFallHideState},
          {"drawShowStandState", kBottomHandStandShowState}, {"drawHideStandState", kBottomHandStandShowState},
          {"drawShowFallState", kBottomHandFallShowState},   {"drawHideFallState", kBottomHandStandShowState}};
}

}  // namespace

BottomHandCardsNode::BottomHandCardsNode() : HandCardsNodeBase(ownStates()) {
  setDirection(kBottomIndex);
  listener_ = pf::EventListenerTouchOneByOne::create();
  // A touch claimed by onTouchBegan is not passed on to listeners below the row.
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](const pf::Touch& touch) { return onTouchBegan(touch.getLocation()); };
  listener_->onTouchMoved = [this](const pf::Touch& touch) { onTouchMove(touch.getLocation()); };
  listener_->onTouchEnded = [this](const pf::Touch& touch) { onTouchEnded(touch.getLocation()); };
  // A cancelled touch lifts off where it last was.
  listener_->onTouchCancelled = [this](const pf::Touch& touch) { onTouchEnded(touch.getLocation()); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
}

// The listener's callbacks hold a bare `this`, so the listener has to leave the dispatcher before
// the row is gone.
BottomHandCardsNode::~BottomHandCardsNode() { pf::Director::getInstance().getEventDispatcher().removeEventListener(listener_); }

// With 14 slots, slot 1 stands at 0, slot 13 at 12 steps and the drawn tile at 13.2 steps. The
// content is 14.2 steps wide, so the drawn tile lies inside the box that lookupAt tests.
void BottomHandCardsNode::initPosInfo() {
  const float step = tileStep();
  for (int k = 1; k <= kSlotCount; ++k) {
    SlotRecord& record = records_[k - 1];
    // The drawn tile stands a fifth of a step apart.
    record.x = k < kSlotCount ? static_cast<float>(k - 1) * step : (kSlotCount - 1 + 0.2f) * step;
    record.y = 0;
  }
  setContentSize(pf::Size((kSlotCount + 0.2f) * step, lyingTile().bgh));
}

void BottomHandCardsNode::initScaleInfo() {
  for (SlotRecord& record : records_) record.scale = 1;
}

void BottomHandCardsNode::initZorderInfo() {
  for (SlotRecord& record : records_) record.zorder = 1;
}

// Affects the drawn tile's states only. For a seated, running player it stays upright even in the
// hidden states; otherwise it lies flat like a fallen tile, face shown or hidden.
void BottomHandCardsNode::setDrawStates(bool seatedAndRunning) {
  using namespace MjConfig;
  if (seatedAndRunning) {
    drawShowStandState_ = drawHideStandState_ = kBottomHandStandShowState;
    drawShowFallState_ = kBottomHandFallShowState;
    drawHideFallState_ = kBottomHandStandShowState;
  } else {
    drawShowStandState_ = drawShowFallState_ = kBottomHandFallShowState;
    drawHideStandState_ = drawHideFallState_ = kBottomHandFallHideState;
  }
}

void BottomHandCardsNode::setSelfInSeat(bool flag) {
  // The base stores the flag first, because the draw states are worked out from the getters;
  // setIsPause follows the same order.
  HandCardsNodeBase::setSelfInSeat(flag);
  setDrawStates(getSelfInSeat() && !getIsPause());
}

void BottomHandCardsNode::setIsPause(bool flag) {
  HandCardsNodeBase::setIsPause(flag);
  setDrawStates(getSelfInSeat() && !getIsPause());
}

// Copies the shared part into an own record, whose ting dictionary keeps its default content.
void BottomHandCardsNode::resetData(const ResetParams& params) {
  OwnResetParams own;
  static_cast<ResetParams&>(own) = params;
  resetData(own);
}

void BottomHandCardsNode::resetData(const OwnResetParams& params) {
  // Nothing can be reset before the row has its tile views.
  if (getCardNodeArr().empty()) return;
  if (isShowTingTips_) hideTingTips();
  bool show = true, stand = true, gray = false, touch = true, mask = false, group = false;
  // The tests below run from weak to strong, and a later one overrides the flags set before it. A
  // surrendered hand is gray, but at the end of the round the last test makes it shown, lying and
  // not gray.
  if (params.onlyEnableDiscardDrawCard) touch = false, mask = true, group = true;
  if (params.isHost) touch = false;
  if (params.isSurred) show = true, stand = false, gray = true, touch = false, mask = false;
  if (params.isWined) stand = false, touch = false, group = false;
  if (!getSelfInSeat()) show = params.needShow, stand = false, gray = false, mask = false, touch = false;
  if (getIsPause()) stand = false, touch = false;
  if (params.isEnd) show = true, stand = false, gray = false, mask = false, touch = false;
  const SeatPlayerCardsData::TingDict none;
  // Ting marks belong to a hand the player can act on, so a masked, gray or untouchable row gets
  // an empty dictionary, which clears the old marks.
  const auto& tingDict = mask || gray || !touch ? none : params.tingDict;
  // The void suit goes in before the tiles, because setHandCardDataArr searches for the last tile
  // of that suit.
  setLack(params.lack);
  setGray(gray);
  setHandCardDataArr(params.handCardDataArr);
  setEnableTouch(touch);
  setCardStandAndShowState(stand, show);
  tingGroupMode_ = group;
  setMask(mask);
  setTingState(tingDict);
}

void BottomHandCardsNode::setHandCardDataArr(const CardDataArr& tiles) {
  HandCardsNodeBase::setHandCardDataArr(tiles);
  lastLack_ = nullptr;
  const auto lack = getLack();
  const auto& views = getCardNodeArr();
  // Walks from the end of the row, so the rightmost tile of the void suit is found first. Without
  // a void suit, or without such a tile, lastLack_ stays null.
  for (auto it = views.rbegin(); it != views.rend() && lack; ++it) {
    const CardDataPtr& tile = (*it)->getCardData();
    if (tile && tile->getType() == *lack) {
      lastLack_ = *it;
      break;
    }
  }
}

void BottomHandCardsNode::setTingState(const SeatPlayerCardsData::TingDict& tingDict) {
  for (const auto& view : getCardNodeArr()) {
    const CardDataPtr& tile = view->getCardData();
    const auto it = tile ? tingDict.find(tile->getId()) : tingDict.end();
    // A tile is marked only if its id has a non-empty entry. Slots without a tile lose their mark.
    view->setShowTingMark(it != tingDict.end() && !it->second.empty());
  }
}

// Masks the tiles without a ting mark, so the marks have to be set by setTingState beforehand.
void BottomHandCardsNode::showTingTips() {
  isShowTingTips_ = true;
  for (const auto& view : getCardNodeArr()) view->setVisibleMask(!view->isShowTingMark());
}

// Removes the marks together with the masks; showTingTips afterwards would mask the whole row
// until setTingState has run again.
void BottomHandCardsNode::hideTingTips() {
  isShowTingTips_ = false;
  for (const auto& view : getCardNodeArr()) {
    view->setShowTingMark(false);
    view->setVisibleMask(false);
  }
}

void BottomHandCardsNode::setWhiteState() {
  for (const auto& view : getCardNodeArr()) view->setVisibleMask(false);
}

void BottomHandCardsNode::setEnableTouch(bool flag) {
  enableTouch_ = flag;
  if (!flag) setSelectedCardNode(nullptr);
}

void BottomHandCardsNode::setSelectedCardNode(const CardNodePtr& view) {
  // A tile that is still selected but was lowered by didSelectedDiscard passes this test, so
  // touching it raises it again. Clearing an empty selection ends here and does not reach the
  // target.
  if (view == selected_ && (!view || view->isBounce())) return;
  if (view) gAudioMgr().playEffect(kChooseSound + kAudioFileSuffix);
  if (selected_) selected_->setBounce(false);
  if (view) view->setBounce(true);
  else oldClicked_ = nullptr;
  selected_ = view;
  if (auto target = target_.as<BottomHandCardsNodeCallback>()) target->handCardsNodeDidSelectedCard(*this, view);
}

// The line is converted to world space once and kept, so the first call has to come when the row
// already stands in its place.
float BottomHandCardsNode::getTouchY() {
  if (!touchY_) touchY_ = convertToWorldSpace(pf::Vec2(0, kTouchLineY)).y;
  return *touchY_;
}

CardNodePtr BottomHandCardsNode::getEnableTouchCardNodeWithWorldPoint(const pf::Vec2& point) const {
  for (const auto& view : getCardNodeArr()) {
    if (!view->getCardData() || !view->isTouchWithWorldPoint(point)) continue;
    // A masked tile under the point ends the search instead of letting a later one answer. In
    // group mode masks do not block, since the touch is meant for the hand as a whole.
    if (!tingGroupMode_ && view->isVisibleMask()) return nullptr;
    return view;
  }
  return nullptr;
}

CardNodePtr BottomHandCardsNode::lookupAt(const pf::Vec2& point, bool maskBlocks) {
  const pf::Vec2 local = convertToNodeSpace(point);
  const pf::Size& size = getContentSize();
  if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return nullptr;
  // Within the row's box only the finger's x counts; the y is replaced by the fixed touch line. A
  // raised tile is therefore picked by the same test as its neighbours, however high the finger
  // is.
  const pf::Vec2 onLine(point.x, getTouchY());
  if (maskBlocks) return getEnableTouchCardNodeWithWorldPoint(onLine);
  for (const auto& view : getCardNodeArr())
    if (view->getCardData() && view->isTouchWithWorldPoint(onLine)) return view;
  return nullptr;
}

bool BottomHandCardsNode::onTouchBegan(const pf::Vec2& point) {
  // Group mode lets touches through with touch disabled, which is the very pair resetData sets for
  // a hand that may only discard its drawn tile.
  if (!enableTouch_ && !tingGroupMode_) return false;
  const CardNodePtr view = lookupAt(point);
  if (tingGroupMode_ && view) {
    setSelectedCardNode(nullptr);
    tingOnClicked();
    // Returning false leaves the touch unclaimed, so no move or end follows and the click is
    // reported once.
    return false;
  }
  setSelectedCardNode(view);
  return view != nullptr;
}

void BottomHandCardsNode::onTouchMove(const pf::Vec2& point) {
  // Group mode may begin while a finger is down; the running touch then loses its tile and cannot
  // discard.
  if (tingGroupMode_) return setSelectedCardNode(nullptr);
  const CardNodePtr view = lookupAt(point, maskBlocksDrag());
  if (view != selected_) setSelectedCardNode(view);
}

void BottomHandCardsNode::onTouchEnded(const pf::Vec2& point) {
  if (tingGroupMode_) return setSelectedCardNode(nullptr);
  const CardNodePtr view = lookupAt(point, maskBlocksDrag());
  if (view != selected_) setSelectedCardNode(view);
  // The tile under the lift-off point counts, not the one first touched. Lifting off outside the
  // row passes null, which forgets the first tap.
  cardOnClicked(view);
}

bool BottomHandCardsNode::isSingleClickMode() {
  // Read at every tap, so a change in the settings holds from the next one; false by default.
  const pf::Table& data = VKData();
  const auto it = data.is_object() ? data.find(kClickDiscard) : data.end();
  return it != data.end() && it->is_boolean() && it->get<bool>();
}

void BottomHandCardsNode::cardOnClicked(const CardNodePtr& view) {
  if (!view) {
    oldClicked_ = nullptr;
    return;
  }
  if (isSingleClickMode()) {
    didSelectedDiscard(view);
    oldClicked_ = nullptr;
  } else if (view == oldClicked_) {
    didSelectedDiscard(view);
  } else {
    oldClicked_ = view;
  }
  if (auto target = target_.as<BottomHandCardsNodeCallback>()) target->handCardsNodeDidClickedCard(*this, view);
}

bool BottomHandCardsNode::didSelectedDiscard(const CardNodePtr& view) {
  const CardNodePtr& drawn = getDrawCardNode();
  // Without a drawn tile there is nothing to discard for. A guard still running from the previous
  // discard is cancelled here, so that it cannot block the next one.
  if (!drawn || !drawn->getCardData()) {
    if (discardDelay_) {
      stopAllActions();
      discardDelay_ = false;
    }
    return false;
  }
  if (discardDelay_) return false;
  // Raised before the target is told, so a second request within kDiscardGuard is refused even if
  // it comes from inside the callback.
  discardDelay_ = true;
  oldClicked_ = nullptr;
  auto guard = pf::Sequence::create({pf::DelayTime::create(kDiscardGuard), pf::CallFunc::create([this] { discardDelay_ = false; })});
  guard->setTag(kGuardTag);
  runAction(guard);
  // The tile is lowered but stays selected and keeps its data; taking it out of the row is left to
  // discardWithCardNode.
  view->setBounce(false);
  if (auto target = target_.as<BottomHandCardsNodeCallback>()) target->handCardsNodeDidSelectedDiscard(*this, view);
  return true;
}

void BottomHandCardsNode::tingOnClicked() {
  if (auto target = target_.as<BottomHandCardsNodeCallback>()) target->handCardsNodeDidClickedTing(*this);
}

void BottomHandCardsNode::discardWithCardNode(const CardNodePtr& view) {
  hideTingTips();
  const CardNodePtr& drawn = getDrawCardNode();
  // The tips are gone by now, but with no tile view or an empty drawn slot the row is left as it
  // is.
  if (!view || !drawn || !drawn->getCardData()) return;
  view->setCardData(nullptr);
  // Throwing the drawn tile itself leaves the other 13 slots in order, so there is no gap to
  // close.
  if (view == drawn) return;
  auto close = pf::Sequence::create({pf::DelayTime::create(kCloseGapDelay), pf::CallFunc::create([this] { closeGap(); })});
  close->setTag(kGapTag);
  runAction(close);
}

// One pass from slot 13 down: the drawn tile moves into its sorted place and every tile on the way
// shifts right into the gap, so the row stays right-aligned to slot 13.
void BottomHandCardsNode::closeGap() {
  const CardNodePtr& drawn = getDrawCardNode();
  if (!drawn || !drawn->getCardData()) return;
  // Kept in a pointer of its own before the drawn slot is emptied, so the tile is not lost while
  // it looks for its place.
  CardDataPtr carried = drawn->getCardData();
  drawn->setCardData(nullptr);
  CardNodePtr hole;
  const auto& views = getCardNodeArr();
  // Slots 10 to 13 hold 2, 5, 7, 9; 7 is thrown and 3 drawn. 9 stays, slot 12 becomes the hole, 5
  // moves into it and slot 11 becomes the hole; 2 sorts before 3, so 3 lands in slot 11. The row
  // reads 2, 3, 5, 9.
  for (int slot = kSlotCount - 1; slot >= 1 && carried; --slot) {
    const CardNodePtr& view = views[slot - 1];
    const CardDataPtr tile = view->getCardData();
    if (!tile) {
      // A second empty slot means the row's tiles have ended, so the carried tile belongs in the
      // hole found before.
      if (hole) {
        hole->setCardData(carried);
        carried = nullptr;
      } else {
        hole = view;
      }
    } else if (compareCardData(tile, carried)) {
      if (hole) {
        hole->setCardData(carried);
        carried = nullptr;
      } else {
        // The place is found before the gap: the carried tile goes in here and the one it
        // displaces is carried on toward the gap. With 5 thrown from 2, 5, 7, 9 and 8 drawn, 8
        // takes slot 12 and 7 fills slot 11, giving 2, 7, 8, 9.
        view->setCardData(carried);
        carried = tile;
      }
    } else if (hole) {
      hole->setCardData(tile);
      view->setCardData(nullptr);
      hole = view;
    }
  }
  // Reached with a tile in hand when no slot to the left settled it, as when the drawn tile sorts
  // first in a full row.
  if (hole && carried) hole->setCardData(carried);
}

// Orders by id, except that void-suit tiles come after the other suits: with void suit 2, a tile
// of type 2 follows one of type 3 whatever their ids. An unset, zero or negative void suit leaves
// plain id order. Both tiles must be non-null.
bool BottomHandCardsNode::compareCardData(const CardDataPtr& a, const CardDataPtr& b) const {
  const auto lack = getLack();
  if (lack && *lack > 0 && a->getType() != b->getType()) {
    if (a->getType() == *lack) return false;
    if (b->getType() == *lack) return true;
  }
  return a->getId() < b->getId();
}

CardNodePtr BottomHandCardsNode::getAutoDiscardCardNode(const CardDataPtr& tile) const {
  const CardNodePtr& drawn = getDrawCardNode();
  if (!tile || !drawn || !drawn->getCardData()) return nullptr;
  // The drawn slot is preferred when its id matches, since discarding from there needs no closing
  // of the row.
  if (drawn->getCardData()->getId() == tile->getId()) return drawn;
  for (const auto& view : getCardNodeArr())
    if (view->getCardData() && view->getCardData()->getId() == tile->getId()) return view;
  return nullptr;
}

void BottomHandCardsNode::setFallState() {
  HandCardsNodeBase::setFallState();
  setWhiteState();
  tingGroupMode_ = false;
}

void BottomHandCardsNode::playDealAction(const CardDataArr& tiles, int order) {
  // Touch, group mode and masks are switched off after the base has started the deal, so the row
  // cannot be played while tiles arrive.
  HandCardsNodeBase::playDealAction(tiles, order);
  setEnableTouch(false);
  tingGroupMode_ = false;
  setWhiteState();
  for (int slot : {1, 5, 9, 13}) {
    // One sound for each group of four slots, 0.4 s apart, later by 0.1 s per place in the deal
    // order. For slot 9 and order 2 the delay is 2 × 0.4 + 0.2 = 1.0 s.
    const float delay = static_cast<float>((slot - 1) / 4) * 0.4f + static_cast<float>(order) * 0.1f;
    runAction(pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create([] {
                                      gAudioMgr().playEffect(kDealSound + kAudioFileSuffix);
                                    })}));
  }
}

void BottomHandCardsNode::clear() {
  HandCardsNodeBase::clear();
  // If a tile was selected, the target hears that the selection is gone.
  setSelectedCardNode(nullptr);
  oldClicked_ = nullptr;
}

}  // namespace mj
