/*
 * Drives one seat's tiles on the table: it places the seat's child views, passes calls on to them,
 * keeps the two hands dressed and runs the discard throw. A reload enters through resetOtherSide,
 * which stores the data, applies the skin rule and then refills the hand row, discard area and
 * melds. A discard enters through playHandOutCardAnim, which picks a slot and starts two hand
 * animations whose end callbacks finish the work. The isDiscarding_ flag links the two paths,
 * since updateHandAdorns does nothing while a throw runs. Child views may be absent, so calls to
 * them are guarded.
 */
#include "ui/views/game/seat/PlayerCardsNodeBase.h"

#include <random>

#include "services/ManagerRegistry.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

constexpr int kDefaultSkin = 1;

// With both modes enabled the draw covers the whole range from kHandMode1 to kHandMode2, both ends
// included. The generator is static, so it is seeded once and later calls continue the same
// sequence.
int pickHandMode(bool both) {
  if (!both) return kHandMode1;
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(kHandMode1, kHandMode2)(random);
}

// The lower-left corner of a node in its parent's space.
pf::Vec2 cornerOf(const pf::Node& node) {
  const pf::Size& size = node.getContentSize();
  const pf::Vec2& a = node.getAnchorPoint();
  return {node.getPosition().x - a.x * size.width * node.getScaleX(), node.getPosition().y - a.y * size.height * node.getScaleY()};
}

// Release builds ignore the stored switch. Elsewhere a missing key or a value that is not a
// boolean counts as off.
bool mingGardOn() {
  if (kIsRelease) return false;
  const pf::Table& data = VKData();
  const auto it = data.is_object() ? data.find(kMingGard) : data.end();
  return it != data.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// A later hand part replaces an earlier one, while adornments pile up in list order. Entries
// without an object item holding a numeric id are skipped. A list of hand 5, ring 7 and tattoo 9
// gives skin 5 and adorns {7, 9}; without the hand entry the skin stays unset, which callers can
// tell apart from skin 1.
HandSkin HandSkin::fromEquipList(const EquipDataArr& equips) {
  HandSkin out;
  for (const pf::Table& equip : equips) {
    if (!equip.is_object()) continue;
    const int part = equip.value("partId", 0);
    const pf::Table item = equip.value("item", pf::Table::object());
    if (!item.is_object() || !item.contains("id") || !item["id"].is_number()) continue;
    const int id = item["id"].get<int>();
    if (part == kHandPartId) out.skin = id;
    else if (part == kJiezhiPartId || part == kWenshenPartId) out.adorns.push_back(id);
  }
  return out;
}

// The flag is kept even while there is no hand row. setHandCardsNode does not hand it over, so a
// row set later learns it at the next call.
void PlayerCardsNodeBase::setSelfInSeat(bool flag) {
  selfInSeat_ = flag;
  if (handCardsNode_) handCardsNode_->setSelfInSeat(flag);
}

void PlayerCardsNodeBase::setIsPause(bool flag) {
  pause_ = flag;
  if (handCardsNode_) handCardsNode_->setIsPause(flag);
}

void PlayerCardsNodeBase::layOutParts(Part<OutCardsNodeBase> out, Part<HandCardsNodeBase> hand, Part<PairListNode> melds,
                                      const ContainerPlace& place) {
  // shared_from_this needs an owning shared_ptr, which is why create() builds the layout after
  // make_shared and not from the constructor.
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  addChild(out.view, out.zorder);
  out.view->setTarget(self);
  setOutCardsNode(out.view);

  auto container = pf::Node::create();
  addChild(container, place.zorder);
  hand.view->setAnchorPoint(pf::Vec2(0, 0));
  hand.view->setPosition(0, 0);
  container->addChild(hand.view, hand.zorder);
  hand.view->setTarget(self);
  setHandCardsNode(hand.view);
  // The container takes the hand row's size because its anchor is a fraction of that size; the
  // meld row has no influence on where the container lands.
  container->setContentSize(hand.view->getContentSize());
  container->setScale(place.scale);
  container->setAnchorPoint(place.anchor);
  container->setPosition(place.position);

  melds.view->setAnchorPoint(pf::Vec2(0, 0));
  melds.view->setPosition(0, 0);
  container->addChild(melds.view, melds.zorder);
  melds.view->setTarget(self);
  setPairListNode(melds.view);
}

// Without a seat manager or a round the answer is no, so equipment arriving before the round
// exists is not applied.
bool PlayerCardsNodeBase::isDressingRound() {
  const auto seatManager = gMgr().getSeatManager();
  const auto& round = seatManager ? seatManager->getSeatData() : nullptr;
  if (!round || round->getIsSingle()) return false;
  return round->getStatus() == kSeatPlaying || round->getStatus() == kSeatLack;
}

// Without the seat hand neither hand is dressed. With ring 7 and no hand skin, the seat hand gets
// skin 1 with {7} and the thrown tile's hand gets skin 1 with no adornments.
void PlayerCardsNodeBase::applyHandSkin(const EquipDataArr& equips) {
  if (!handNode_) return;
  const HandSkin dress = HandSkin::fromEquipList(equips);
  handNode_->setHandData(dress.skin.value_or(kDefaultSkin), dress.adorns);
  // Rings and tattoos only come with an equipped skin on the thrown tile's hand.
  if (outCardsNode_) outCardsNode_->setHandNodeCardData(dress.skin.value_or(kDefaultSkin), dress.skin ? dress.adorns : std::vector<int>{});
}

void PlayerCardsNodeBase::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  if (!data || !isDressingRound()) return;
  EquipDataArrPtr equips = data->getEquipDataArr();
  // Lists are compared by pointer, not by content: a list edited in place passes as unchanged
  // here, and updateHandAdorns is the way to apply it.
  if (!equips || equips == equipDataArr_) return;
  equipDataArr_ = equips;
  applyHandSkin(*equips);
}

// Skips the pointer comparison of resetData and dresses from the list in data_. During a throw it
// returns at once, since new skin data would reach hands that are in the middle of their
// animation.
void PlayerCardsNodeBase::updateHandAdorns() {
  if (isDiscarding_) return;
  printInfo("****** %s:updateHandAdorns ******", getViewName());
  if (!data_ || !isDressingRound()) return;
  if (EquipDataArrPtr equips = data_->getEquipDataArr()) applyHandSkin(*equips);
}

void PlayerCardsNodeBase::showOutFlag(const CardDataPtr& tile) {
  if (outCardsNode_) outCardsNode_->showOutFlag(tile);
}

void PlayerCardsNodeBase::hideOutFlag() {
  if (outCardsNode_) outCardsNode_->hideOutFlag();
}

void PlayerCardsNodeBase::setCardBackground(const std::optional<CardBackgroundData>& record) {
  if (handCardsNode_) handCardsNode_->setCardBackground(record);
  if (outCardsNode_) outCardsNode_->setCardBackground(record);
  if (pairListNode_) pairListNode_->setCardBackground(record);
}

// Forgets the player and the round's marks and empties the children, but keeps the child views
// themselves, the void suit, the seated and pause flags and the remembered equipment list.
void PlayerCardsNodeBase::clear() {
  uid_ = 0;
  data_ = nullptr;
  selfTinged_ = false;
  surrendered_ = false;
  if (handCardsNode_) handCardsNode_->clear();
  if (outCardsNode_) outCardsNode_->clear();
  if (pairListNode_) pairListNode_->clear();
}

// Does nothing here; a side overrides it when its row has a normal state to return to.
void PlayerCardsNodeBase::setHandCardsNormalState() {}

void PlayerCardsNodeBase::setHandCardFallState() {
  if (handCardsNode_) handCardsNode_->setFallState();
}

void PlayerCardsNodeBase::playDealAction(const CardDataArr& tiles, int order) {
  if (handCardsNode_) handCardsNode_->playDealAction(tiles, order);
}

// Passes the hand row's report up to this area's own target, naming this area as the sender.
// Without a target of the callback type the report is dropped.
void PlayerCardsNodeBase::handCardsNodeDidFinishedDealAction(HandCardsNodeBase&) {
  if (auto target = target_.as<PlayerCardsNodeCallback>()) target->playerCardsNodeDidFinishedDealAction(*this);
}

void PlayerCardsNodeBase::playHandOutCardAnim(const CardDataPtr& tile, Done done) {
  if (!tile) {
    printInfo("Warning: %s:playHandOutCardAnim cardData == nil", getViewName());
    return;
  }
  // The take-back comes before the slot is chosen, because it frees the slot this throw has to
  // land in. The other way round the tile would land one slot further and show twice.
  takeBackReloadedDiscard(*tile);
  throwIntoNextSlot(tile, std::move(done), false);
}

bool PlayerCardsNodeBase::takeBackReloadedDiscard(const CardData& tile) {
  if (!data_ || !outCardsNode_) return false;
  // Equal counts mean the reload already drew the discard. If the seat holds 6 discards and the
  // area shows 5, the sixth is still to be thrown and nothing is taken back.
  if (static_cast<std::size_t>(outCardsNode_->getShownOutCount()) != data_->getShowOutDataArr().size()) return false;
  return outCardsNode_->takeBackLastOut(tile);
}

void PlayerCardsNodeBase::throwIntoNextSlot(const CardDataPtr& tile, Done done, bool markLast) {
  // Serves the exits inside this call, so holding `done` by reference is enough; the landing
  // callback below runs later and carries its own copy.
  auto finish = [&done] {
    if (done) done();
  };
  if (!outCardsNode_) {
    printInfo("Warning: %s:playHandOutCardAnim outCardsNode == nil", getViewName());
    return finish();
  }
  const CardNodePtr slot = outCardsNode_->getNextOutCardNode();
  if (!slot) {
    printInfo("Warning: %s:playHandOutCardAnim nextOutCardNode == nil", getViewName());
    return finish();
  }
  // Raised before anything moves, so a call to updateHandAdorns from here to the landing has no
  // effect.
  isDiscarding_ = true;
  if (!handNode_) {
    printInfo("Warning: %s:playHandOutCardAnim handNode == nil", getViewName());
    return finish();
  }
  // The mode drawn now is taken by both hands when this throw ends: it shapes the next throw.
  const int mode = pickHandMode(outCardsNode_->getEnableBothHandMode());
  const pf::Node& area = *outCardsNode_;
  // The throw is computed in the space of the area's parent: `o` is the area's corner and `c` the
  // point in the slot at which the tile is aimed.
  const pf::Vec2 o = cornerOf(area);
  const pf::Size& slotSize = slot->getContentSize();
  const pf::Vec2 c = o + cornerOf(*slot) * area.getScaleX() +
                     pf::Vec2(slotSize.width / 2 * slot->getScaleX(), slotSize.height / 2 * slot->getScaleY());
  // Placing the hand at `p` makes its end position fall on `c`. With c = (300, 200) and an end
  // position of (40, 30), p is (260, 170).
  const pf::Vec2 p = c - handNode_->getEndPos();
  const pf::Vec2 rest = OutCardsNodeBase::getHandRestPoint(direction_, handNode_->getContentSize());

  const auto thrown = outCardsNode_->getHandNodeCardAnim();
  if (thrown) {
    // The callback refers to the area weakly, so it does not keep the area alive; if the area is
    // gone at the landing, only the marking of the last discard is skipped.
    std::weak_ptr<OutCardsNodeBase> weakArea = outCardsNode_;
    thrown->setWillOutCardNode(*slot, tile);
    // This hand is placed relative to the area, so the area's corner is taken off: p = (260, 170)
    // and o = (100, 50) give (160, 120).
    thrown->setPosition(p - o);
    thrown->setEndIdxCallBack([this, weakArea, slot, tile, done, mode, rest, o, markLast](HandNodeBase& hand) {
      hand.removeCard();
      slot->setCardData(tile);
      if (auto areaNow = weakArea.lock(); areaNow && markLast) areaNow->setLastOutCardNode(slot);
      // The throw is over, so re-dressing the hands is safe again.
      isDiscarding_ = false;
      // `done` runs once the slot holds the tile and the flag is down, so it may call
      // updateHandAdorns. The hand is hidden and sent to its rest point afterwards.
      if (done) done();
      hand.setMode(mode);
      hand.setPosition(rest - o);
      hand.setVisible(false);
    });
    thrown->playAnim();
  }
  handNode_->setPosition(p);
  // The seat hand only resets itself at its end; the slot, the flag and `done` belong to the other
  // hand's callback.
  handNode_->setEndIdxCallBack([mode, rest](HandNodeBase& hand) {
    hand.setMode(mode);
    hand.setPosition(rest);
    hand.setVisible(false);
  });
  handNode_->playAnim();
  // With no tile-carrying hand there is no landing to wait for: the throw counts as over as soon
  // as the seat hand starts, and `done` runs within this call.
  if (!thrown) {
    isDiscarding_ = false;
    finish();
  }
}

// Reads the seat's data and the round. Without a round isEnd is false, and without a uid in
// showUid_ needShow is false. The tiles count as laid open when the player declared or when the
// local switch is on.
HandCardsNodeBase::ResetParams PlayerCardsNodeBase::makeResetParams(SeatPlayerCardsData& data) const {
  const auto seatManager = gMgr().getSeatManager();
  const auto& round = seatManager ? seatManager->getSeatData() : nullptr;
  HandCardsNodeBase::ResetParams params;
  params.handCardDataArr = data.getUIHandCardDataArr();
  params.lack = data.getLack();
  params.isTinged = data.getTing();
  params.isSurred = data.getChargeStatus() == ChargeStatus::kGiveUp;
  params.isWined = data.getChargeStatus() == ChargeStatus::kWinEnd;
  params.isHost = data.getHost();
  params.isEnd = round && round->getStatus() == kSeatEnd;
  params.isMingCard = selfTinged_ || mingGardOn();
  params.onlyEnableDiscardDrawCard = data.getOnlyEnableDiscardDrawCard();
  params.needShow = showUid_ && *showUid_ == data.getUid();
  return params;
}

void PlayerCardsNodeBase::resetOutAndPairs(SeatPlayerCardsData& data) {
  if (outCardsNode_) {
    outCardsNode_->resetData(data.getShowOutDataArr(), data.getDidWinCardDataArr().value_or(CardDataArr{}),
                             data.getDiscardBreakpoint(), data.getIsBeWin());
  }
  if (pairListNode_) pairListNode_->setPairCardDataArr(data.getPairDataArr());
}

void PlayerCardsNodeBase::resetOtherSide(const std::shared_ptr<SeatPlayerCardsData>& data) {
  // Stored before the null check, so a failed reload also drops the old data and later calls
  // cannot dress hands from it.
  setData(data);
  if (!data) {
    printInfo("***** %s:resetData(playerCardsData) playerCardsData is error *****", getViewName());
    uid_ = 0;
    setVisible(false);
    return;
  }
  uid_ = data->getUid();
  setVisible(true);
  const auto seatManager = gMgr().getSeatManager();
  // Without a round the seat is shown under its uid, but its rows keep their former content.
  if (!seatManager || !seatManager->getSeatData()) return;
  // The qualified name bypasses virtual dispatch. A side whose own resetData calls this method
  // would otherwise recurse without end.
  PlayerCardsNodeBase::resetData(data);
  setEnableDiscard(data->getEnableDiscard());
  setLack(data->getLack());
  if (handCardsNode_) handCardsNode_->resetData(makeResetParams(*data));
  resetOutAndPairs(*data);
}

}  // namespace mj
