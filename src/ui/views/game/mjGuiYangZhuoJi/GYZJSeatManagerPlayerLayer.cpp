/*
 * Adds to the shared seat layer the marks and animations of this rule set: a word, a chicken flag
 * and a bean row for each direction, plus a centre stage for larger animations. Refreshes set the
 * marks straight from the seat data, while actions play words, send side events and start centre
 * animations. A bean starts on the centre stage, flies to its seat and only then has the row
 * redrawn. Centre animations share one playing flag, and a chicken loss that finds it raised is
 * stored in a single slot that showCFJAnim plays when it ends. Callbacks hold the layer weakly,
 * since they can fire after it is gone.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GYZJSeatManagerPlayerLayer.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/seat/SeatAnimBase.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

namespace {

namespace A = MjAction;
namespace S = MjDiscardStatus;

constexpr int kCenterStageZ = 3;
constexpr int kChickenTile = GuiYangZhuoJiSeatPlayerCardsData::kChickenTile;
constexpr const char* kChickenAtlas = "res/anims/anims_chicken_cf.plist";

constexpr const char* kRePaoWord = "node_table_repao_fonts";
constexpr const char* kDianRePaoWord = "node_table_dianrepao_fonts";
constexpr const char* kQiangGangWord = "node_table_qianggh_fonts";
constexpr const char* kDianPaoWord = "node_table_dianpao_fonts";
constexpr const char* kGangWord = "node_table_gang_fonts";
constexpr const char* kAnGangWord = "node_table_angang_fonts";
constexpr const char* kChongFengJiWord = "node_table_chongfengji_fonts";
constexpr const char* kTianTingWord = "node_table_tianting_fonts";
constexpr const char* kDouSprite = "douSP";

constexpr const char* kHuPaiEvent = "show_hupai_anim";
constexpr const char* kFangPaoEvent = "show_fangpao_anim";
constexpr const char* kShangPaiEvent = "show_shangpai_anim";

// Kinds of bean, as the bean rows count them.
constexpr int kAnGangDou = 1, kMingGangDou = 2, kChowGangDou = 3;

float fx(double v) { return static_cast<float>(v); }

// Gives 0 when there is no action or it carries no card, so callers can compare the result without
// null checks of their own.
int firstCardId(const SeatManagerPlayerLayer::ActionPtr& actionData) {
  const auto card = actionData ? actionData->getFirstCard() : nullptr;
  return card ? card->getId() : 0;
}

// Null for a null seat as well as for one of another rule set, so callers test one pointer for
// both. The result owns nothing and lives only as long as something else holds the seat.
GuiYangZhuoJiSeatPlayerCardsData* guiYangSeat(const std::shared_ptr<SeatPlayerCardsData>& seat) {
  return dynamic_cast<GuiYangZhuoJiSeatPlayerCardsData*>(seat.get());
}

// Whether the uid's last discard is the charging chicken.
bool lastDiscardIsCFJ(const SeatManagerPlayerLayer::SeatDataPtr& seatData, int uid) {
  const auto seat = seatData ? seatData->getPlayerCardsDataWithUid(uid) : nullptr;
  // The conditional makes a temporary optional, and the const reference extends its life to the
  // end of the function.
  const auto& outs = seat ? seat->getOutDataArr() : std::nullopt;
  // No list, an empty list and a null last entry all count as no charging chicken.
  if (!outs || outs->empty() || !outs->back()) return false;
  return S::hasFlag(outs->back()->getStatus(), S::kChongFengJi);
}

// Whether the discard an action carries is the charging chicken.
bool cardIsCFJ(const SeatManagerPlayerLayer::ActionPtr& actionData) {
  const auto card = actionData ? actionData->getFirstCard() : nullptr;
  return card && S::hasFlag(card->getDiscardStatus(), S::kChongFengJi);
}

}  // namespace

GYZJSeatManagerPlayerLayer::GYZJSeatManagerPlayerLayer(const Params& params) : SeatManagerPlayerLayer(params) {
  printInfo("GYZJSeatManagerPlayerLayer:ctor()");
  KitAtlas::addPlist(kChickenAtlas);
}

// ---- places ----

GYZJSeatManagerPlayerLayer::Place GYZJSeatManagerPlayerLayer::getJiaoPaiFlagNodeCenter(int direction) {
  // Words are centred on their points. The right and left seats mirror each other, 202 in from
  // their edges at the same height, and the default case also catches any direction not listed.
  const auto& t = displayTable;
  switch (direction) {
    case kBottomIndex: return {{fx(t.cx), fx(t.bottom + 242)}, {0.5f, 0.5f}, 1};
    case kRightIndex: return {{fx(t.right - 202), fx(t.bottom + 376)}, {0.5f, 0.5f}, 1};
    case kTopIndex: return {{fx(t.cx), fx(t.top - 112)}, {0.5f, 0.5f}, 1};
    default: return {{fx(t.left + 202), fx(t.bottom + 376)}, {0.5f, 0.5f}, 1};
  }
}

GYZJSeatManagerPlayerLayer::Place GYZJSeatManagerPlayerLayer::getCFJFlagNodeCenter(int direction) {
  // Anchors lie on a bottom corner, the left one on the left half of the table and the right one
  // on the right half, so a wider flag grows towards the middle instead of over the edge.
  const auto& t = displayTable;
  switch (direction) {
    case kBottomIndex: return {{fx(t.left + 282), fx(t.bottom + 155)}, {0, 0}, 1};
    case kRightIndex: return {{fx(t.right - 178), fx(t.bottom + 198)}, {1, 0}, 1};
    case kTopIndex: return {{fx(t.right - 336), fx(t.top - 122)}, {1, 0}, 1};
    default: return {{fx(t.left + 292), fx(t.top - 128)}, {0, 0}, 1};
  }
}

GYZJSeatManagerPlayerLayer::Place GYZJSeatManagerPlayerLayer::getDouNodeCenter(int direction) {
  // Anchors lie on the upper outer corner, so a growing row spreads inwards and down. The scale
  // shrinks from 1 at the bottom seat to 0.95 at the right and 0.85 at the top and left.
  const auto& t = displayTable;
  switch (direction) {
    case kBottomIndex: return {{fx(t.left + 143), fx(t.bottom + 223)}, {0, 1}, 1};
    case kRightIndex: return {{fx(t.right - 70), fx(t.bottom + 266)}, {1, 1}, 0.95f};
    case kTopIndex: return {{fx(t.right - 242), fx(t.top - 64)}, {1, 1}, 0.85f};
    default: return {{fx(t.left + 170), fx(t.top - 70)}, {0, 1}, 0.85f};
  }
}

GYZJSeatManagerPlayerLayer::DouFlight GYZJSeatManagerPlayerLayer::getDouNodePosMap(int direction) {
  // Gives two control points near the table's centre and an end near the seat's bean row. The ends
  // are tied to getDouNodeCenter: at the bottom seat the row's corner is at left + 143, bottom +
  // 223 and the bean lands at left + 230, bottom + 180, which is 87 further in and 43 lower. Move
  // one and the other must follow, or beans land beside the row.
  const auto& t = displayTable;
  const float cx = fx(t.cx), cy = fx(t.cy);
  switch (direction) {
    case kBottomIndex: return {{cx - 264, cy + 5}, {cx - 327, cy - 55}, {fx(t.left + 230), fx(t.bottom + 180)}};
    case kRightIndex: return {{cx + 300, cy + 5}, {cx + 330, cy - 80}, {fx(t.right - 160), fx(t.bottom + 230)}};
    case kTopIndex: return {{cx + 96, cy + 127}, {cx + 252, cy + 193}, {fx(t.right - 310), fx(t.top - 90)}};
    default: return {{cx - 100, cy + 138}, {cx - 226, cy + 173}, {fx(t.left + 230), fx(t.top - 110)}};
  }
}

// ---- layout ----

void GYZJSeatManagerPlayerLayer::initLayout(const Params& params) {
  SeatManagerPlayerLayer::initLayout(params);
  initCenterActionAnimateNode();
  initJiaoPaiFlagNode();
  initCFJFlagNode();
  initDouNode();
}

namespace {

// Places each direction's node on its own root, once.
template <class T, class Make>
void placeEach(SeatManagerPlayerLayer& layer, std::map<int, std::shared_ptr<T>>& map, Make make,
               GYZJSeatManagerPlayerLayer::Place (*placeOf)(int)) {
  // Each kind of mark gets a holder of its own at kRootZ, so its nodes share one parent apart from
  // the other kinds.
  auto holder = pf::Node::create();
  layer.addChild(holder, GYZJSeatManagerPlayerLayer::kRootZ);
  for (int direction : layer.getDirectionList()) {
    auto node = make();
    const auto place = placeOf(direction);
    node->setAnchorPoint(place.anchor);
    node->setPosition(place.at);
    node->setScale(place.scale);
    holder->addChild(node);
    // The map is what later refreshes and lookups go through; a direction missing from
    // getDirectionList has no entry and is skipped by them.
    map[direction] = node;
  }
}

// Looks up without inserting, unlike operator[], so asking for an unknown direction returns null
// and leaves the map as it was.
template <class T>
std::shared_ptr<T> findIn(const std::map<int, std::shared_ptr<T>>& map, int direction) {
  const auto found = map.find(direction);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

void GYZJSeatManagerPlayerLayer::initJiaoPaiFlagNode() {
  placeEach(*this, jiaoPaiFlagNodeMap_, [this] { return newJiaoPaiFlagNode(); }, &getJiaoPaiFlagNodeCenter);
}

void GYZJSeatManagerPlayerLayer::initCFJFlagNode() {
  placeEach(*this, cfjFlagNodeMap_, [this] { return newCFJFlagNode(); }, &getCFJFlagNodeCenter);
  // Flags start invisible and stay so until resetCFJFlagNode first runs with a playing or ended
  // table.
  for (const auto& [direction, flag] : cfjFlagNodeMap_) flag->setVisible(false);
}

void GYZJSeatManagerPlayerLayer::initDouNode() {
  placeEach(*this, douNodeMap_, [this] { return newDouNode(); }, &getDouNodeCenter);
}

// placeEach calls these makers once per direction and then sets anchor, position and scale itself,
// so values given to those here would be overwritten.
std::shared_ptr<SeatJiaoPaiFlagNode> GYZJSeatManagerPlayerLayer::newJiaoPaiFlagNode() {
  return SeatJiaoPaiFlagNode::create();
}
std::shared_ptr<SeatCFJFlagNode> GYZJSeatManagerPlayerLayer::newCFJFlagNode() { return SeatCFJFlagNode::create(); }
std::shared_ptr<SeatDouNode> GYZJSeatManagerPlayerLayer::newDouNode() { return SeatDouNode::create(); }

std::shared_ptr<SeatJiaoPaiFlagNode> GYZJSeatManagerPlayerLayer::getJiaoPaiFlagNode(int direction) const {
  return findIn(jiaoPaiFlagNodeMap_, direction);
}
std::shared_ptr<SeatCFJFlagNode> GYZJSeatManagerPlayerLayer::getCFJFlagNode(int direction) const {
  return findIn(cfjFlagNodeMap_, direction);
}
std::shared_ptr<SeatDouNode> GYZJSeatManagerPlayerLayer::getDouNode(int direction) const {
  return findIn(douNodeMap_, direction);
}

void GYZJSeatManagerPlayerLayer::initCenterActionAnimateNode() {
  // Makes the call repeatable: initLayout and the getter both come through here, and the stage
  // must be created and attached just once.
  if (centerActionAnimNode_) return;
  centerActionAnimNode_ = pf::Node::create();
  // The table is centred on the screen, so the screen's middle is the table's.
  centerActionAnimNode_->setPosition(fx(displayTable.cx), fx(displayTable.cy));
  getRootNode()->addChild(centerActionAnimNode_, kCenterStageZ);
}

const pf::NodePtr& GYZJSeatManagerPlayerLayer::getCenterActionAnimateNode() {
  initCenterActionAnimateNode();
  return centerActionAnimNode_;
}

// ---- refresh ----

void GYZJSeatManagerPlayerLayer::setIsDealing(bool isDealing) {
  // Read before the base call, which takes the new value. The marks are cleared only on the change
  // from not dealing to dealing, so repeating true does nothing more here.
  const bool starts = isDealing && !getIsDealing();
  SeatManagerPlayerLayer::setIsDealing(isDealing);
  if (!starts) return;
  hideJiaoPaiFlagNode();
  hideCFJFlagNode();
  hideDouNode();
}

void GYZJSeatManagerPlayerLayer::resetSeatData(const SeatDataPtr& seatData, bool isDealing) {
  SeatManagerPlayerLayer::resetSeatData(seatData, isDealing);
  // While tiles are being dealt the marks stay as setIsDealing left them; the refresh after the
  // deal fills them in.
  if (getIsDealing()) return;
  // Without seat data the map stays empty and the status unset, which leads each of the three
  // resets below to its clearing branch.
  HandsByDirection hands;
  std::optional<int> status;
  if (seatData) {
    for (const auto& hand : seatData->getPlayerCardsDataArr()) {
      // Hands are keyed by direction to match the node maps. If two hands share a direction, the
      // later one wins.
      if (hand) hands[hand->getDirection()] = hand;
    }
    status = seatData->getStatus();
  }
  resetJiaoPaiFlagNode(hands, status);
  resetCFJFlagNode(seatData, hands, status);
  resetDouNode(seatData, hands, status);
}

void GYZJSeatManagerPlayerLayer::resetJiaoPaiFlagNode(const HandsByDirection& hands, std::optional<int> status) {
  for (const auto& [direction, word] : jiaoPaiFlagNodeMap_) {
    const auto found = hands.find(direction);
    const auto* seat = found == hands.end() ? nullptr : guiYangSeat(found->second);
    // The word belongs to the result: it shows only once the table has ended and only for a seat
    // of this rule set. Any other case clears it, including an unset status, which never equals
    // kSeatEnd.
    if (status == kSeatEnd && seat) word->setJiaoZuiFlat(seat->getIsJiaoZui(), seat->getIsWin());
    else word->clear();
  }
}

void GYZJSeatManagerPlayerLayer::hideJiaoPaiFlagNode() {
  for (const auto& [direction, word] : jiaoPaiFlagNodeMap_) word->clear();
}

void GYZJSeatManagerPlayerLayer::resetCFJFlagNode(const SeatDataPtr& seatData, const HandsByDirection& hands,
                                                  std::optional<int> status) {
  // The flag is kept both in play and at the end, so the result still shows who holds the chicken.
  if (!seatData || (status != kSeatEnd && status != kSeatPlaying)) return hideCFJFlagNode();
  for (const auto& [direction, flag] : cfjFlagNodeMap_) {
    const auto found = hands.find(direction);
    const auto* seat = found == hands.end() ? nullptr : guiYangSeat(found->second);
    const bool holds = seat && seat->getIsHasCFJ();
    // The flag is told only about a change, so refreshing with the same data does not show or hide
    // it again.
    if (!flag->getIsShowCFJ() && holds) flag->showFlag();
    else if (flag->getIsShowCFJ() && !holds) flag->hideFlag();
    // Undoes the hiding from initCFJFlagNode. It applies to seats without the chicken too; what
    // they display is governed by showFlag and hideFlag.
    flag->setVisible(true);
  }
}

void GYZJSeatManagerPlayerLayer::hideCFJFlagNode() {
  for (const auto& [direction, flag] : cfjFlagNodeMap_) flag->clear();
}

void GYZJSeatManagerPlayerLayer::resetDouNode(const SeatDataPtr& seatData, const HandsByDirection& hands,
                                              std::optional<int> status) {
  if (!seatData) return hideDouNode();
  for (const auto& [direction, dou] : douNodeMap_) {
    if (status != kSeatEnd && status != kSeatPlaying) {
      dou->hideNode();
      continue;
    }
    const auto found = hands.find(direction);
    const auto* seat = found == hands.end() ? nullptr : guiYangSeat(found->second);
    // A direction without a usable hand keeps the beans it has, unlike the flag and the word,
    // which are cleared in that case.
    if (!seat) continue;
    // The row is set from the full list of the seat, not added to, so repeated refreshes cannot
    // count a bean twice.
    if (!seat->getGangPairArr().empty()) {
      dou->setDou(seat->getGangPairArr());
      dou->setVisible(true);
    } else if (dou->getShowDouNum() > 0) {
      dou->clear();
    }
  }
}

void GYZJSeatManagerPlayerLayer::hideDouNode() {
  for (const auto& [direction, dou] : douNodeMap_) dou->clear();
}

// Redraws one seat's row after a bean lands or a chicken gang. An empty list changes nothing here;
// clearing is left to resetDouNode.
void GYZJSeatManagerPlayerLayer::resetDou(const SeatDataPtr& seatData, int direction, const ActionPtr&) {
  const auto* seat = seatData ? guiYangSeat(seatData->getPlayerCardsDataWithDirection(direction)) : nullptr;
  const auto dou = getDouNode(direction);
  if (!seat || !dou || seat->getGangPairArr().empty()) return;
  dou->setDou(seat->getGangPairArr());
  dou->setVisible(true);
}

// ---- actions ----

void GYZJSeatManagerPlayerLayer::showDiscardGangWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                                          int fromUid) {
  // The discarder's word depends on the winner's: if the first cannot play, the second is not
  // tried. The side event goes out either way, and for the discarder.
  if (playWord(uid, kRePaoWord)) playWord(fromUid, kDianRePaoWord);
  sendSideEvent(seatData, kFangPaoEvent, fromUid);
}

void GYZJSeatManagerPlayerLayer::showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                                        int) {
  playWord(uid, kQiangGangWord);
  sendSideEvent(seatData, kHuPaiEvent, uid, pf::Table{{"isSiChuanGame", false}});
}

void GYZJSeatManagerPlayerLayer::showChowWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                                   int fromUid) {
  // The base shows the win itself; this adds only the word over the seat that discarded the tile.
  SeatManagerPlayerLayer::showChowWinAction(seatData, actionData, uid, fromUid);
  playWord(fromUid, kDianPaoWord);
}

void GYZJSeatManagerPlayerLayer::showPengAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                                int fromUid) {
  SeatManagerPlayerLayer::showPengAction(seatData, actionData, uid, fromUid);
  // Taking the chicken tile may cost the discarder the charging chicken, so the check is on
  // fromUid, not on the player who took it.
  if (firstCardId(actionData) == kChickenTile) checkCFJLoss(seatData, fromUid);
}

void GYZJSeatManagerPlayerLayer::showChowGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                                    int fromUid) {
  playWord(uid, kGangWord);
  sendSideEvent(seatData, kShangPaiEvent, uid);
  // An ordinary tile sends a bean flying, which redraws the row on landing. The chicken tile
  // leaves by the other path: the centre is kept for the loss animation, and the row is redrawn at
  // once below.
  if (firstCardId(actionData) != kChickenTile) return showCenterDou(seatData, actionData, uid, kChowGangDou, false);
  checkCFJLoss(seatData, fromUid);
  if (const auto direction = seatData ? seatData->getDirectionWithUid(uid) : std::nullopt) {
    resetDou(seatData, *direction, actionData);
  }
}

void GYZJSeatManagerPlayerLayer::showMingGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) {
  playWord(uid, kGangWord);
  sendSideEvent(seatData, kShangPaiEvent, uid, pf::Table{{"card", firstCardId(actionData)}});
  // The last argument lets the bean be skipped when the own seat has passed on this tile, which
  // showCenterDou looks up.
  showCenterDou(seatData, actionData, uid, kMingGangDou, true);
}

void GYZJSeatManagerPlayerLayer::showAnGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) {
  // Four chicken tiles get the charging chicken's word in place of the usual one; the event and
  // the bean are the same for both.
  playWord(uid, firstCardId(actionData) == kChickenTile ? kChongFengJiWord : kAnGangWord);
  sendSideEvent(seatData, kShangPaiEvent, uid);
  showCenterDou(seatData, actionData, uid, kAnGangDou, true);
}

void GYZJSeatManagerPlayerLayer::showTingAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) {
  std::weak_ptr<pf::Node> weak = shared_from_this();
  // Runs from playTingWord and captures a weak layer, so a pending callback does not keep the
  // layer alive. The seat data is held by value for the checks.
  playTingWord(uid, kTianTingWord, [weak, seatData, uid] {
    const auto self = std::static_pointer_cast<GYZJSeatManagerPlayerLayer>(weak.lock());
    const int own = seatData ? seatData->getSelfUid() : 0;
    // The tip is for the own player alone: another player's uid, or an own seat without cards,
    // ends here.
    if (!self || !seatData || !seatData->getPlayerCardsDataWithUid(own) || uid != own) return;
    sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", kTianTingTip}});
  });
  // The flag is read from the card the action carries, whereas showDiscardAction reads it from the
  // seat's last discard.
  if (cardIsCFJ(actionData)) showCFJAnim(seatData, uid);
}

void GYZJSeatManagerPlayerLayer::showDiscardAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) {
  // The charging chicken is tested first because it may also be the plain chicken tile; the
  // reverse order would give it the lesser animation. Any other tile shows nothing.
  if (lastDiscardIsCFJ(seatData, uid)) {
    playWord(uid, kChongFengJiWord);
    showCFJAnim(seatData, uid);
  } else if (firstCardId(actionData) == kChickenTile) {
    showYaoJiAnim(seatData, uid);
  }
}

// ---- centre stage and the flying bean ----

bool GYZJSeatManagerPlayerLayer::playCenterAnim(const std::string& file, const std::function<void(pf::Node&)>& prepare,
                                                std::function<void()> done) {
  std::weak_ptr<pf::Node> weak = shared_from_this();
  auto anim = SeatAnimBase::createWithFile(file, [weak, done = std::move(done)] {
    const auto self = std::static_pointer_cast<GYZJSeatManagerPlayerLayer>(weak.lock());
    if (!self) return;
    // Lowered before done runs, because done may start the next animation, which raises the flag
    // again. The other way round, the flag would read false while that one plays.
    self->setIsCenterAnimPlay(false);
    if (done) done();
  });
  // On failure the flag stays untouched and done is never called, so anything that relies on done
  // does not happen.
  if (!anim) return false;
  if (prepare && anim->getResourceNode()) prepare(*anim->getResourceNode());
  getCenterActionAnimateNode()->addChild(anim);
  setIsCenterAnimPlay(true);
  return true;
}

void GYZJSeatManagerPlayerLayer::showCenterDou(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                               int kind, bool unlessOwnPassed) {
  if (!seatData) return;
  if (unlessOwnPassed) {
    const auto* own = guiYangSeat(seatData->getPlayerCardsDataWithUid(seatData->getSelfUid()));
    // The own seat is checked, whoever made the gang. If its data is missing or of another type,
    // the bean is shown.
    if (own && own->isExistInPassGangArr(firstCardId(actionData))) return;
  }
  const auto direction = seatData->getDirectionWithUid(uid);
  if (!direction) return;
  const std::string frame = SeatDouNode::getFrameName(kind);
  std::weak_ptr<pf::Node> weak = shared_from_this();
  // The first callback runs before playCenterAnim returns and may take frame by reference. The
  // second runs when the animation ends, after these locals are gone, so it copies what it needs.
  playCenterAnim(
      kDouAnimFile,
      [&frame](pf::Node& layout) {
        if (auto bean = std::dynamic_pointer_cast<pf::Sprite>(pf::LayoutReader::findChild(layout, kDouSprite))) {
          pf::LayoutReader::setImage(*bean, frame);
        }
      },
      [weak, seatData, frame, direction = *direction, actionData] {
        if (auto self = std::static_pointer_cast<GYZJSeatManagerPlayerLayer>(weak.lock())) {
          self->showDouFlyAnim(seatData, frame, direction, actionData);
        }
      });
}

void GYZJSeatManagerPlayerLayer::showDouFlyAnim(const SeatDataPtr& seatData, const std::string& frameName,
                                                int direction, const ActionPtr& actionData) {
  auto bean = pf::Sprite::create(frameName);
  if (!bean) return;
  bean->setPosition(fx(displayTable.cx), fx(displayTable.cy) + kDouRise);
  // Hidden until the sequence's first step shows it, so the sprite is not drawn before its flight
  // begins.
  bean->setVisible(false);
  addChild(bean, kFlyingDouZ);
  const DouFlight flight = getDouNodePosMap(direction);
  std::weak_ptr<pf::Node> weak = shared_from_this();
  // Landing redraws the row from the seat data as it stands then; the bean itself carries no
  // count.
  auto land = pf::CallFunc::create([weak, seatData, direction, actionData] {
    if (auto self = std::static_pointer_cast<GYZJSeatManagerPlayerLayer>(weak.lock())) {
      self->resetDou(seatData, direction, actionData);
    }
  });
  // Scaling and flying run side by side, and the sequence goes on when the longer of them ends.
  // The bean is hidden before the row is redrawn, so the two are not seen together, and it removes
  // itself last.
  bean->runAction(pf::Sequence::create(
      {pf::Show::create(),
       pf::Spawn::create({pf::ScaleTo::create(kDouScaleTime, kDouFlyScale),
                          pf::BezierTo::create(kDouFlyTime, {flight.control1, flight.control2, flight.end})}),
       pf::Hide::create(), land, pf::RemoveSelf::create()}));
}

// ---- chicken animations ----

void GYZJSeatManagerPlayerLayer::showCFJAnim(const SeatDataPtr&, int) {
  std::weak_ptr<pf::Node> weak = shared_from_this();
  // The end of this animation plays whatever checkCFJLoss stored meanwhile; with an empty slot
  // showNextAnim does nothing.
  playCenterAnim(kCFJAnimFile, nullptr, [weak] {
    if (auto self = std::static_pointer_cast<GYZJSeatManagerPlayerLayer>(weak.lock())) self->showNextAnim();
  });
}

void GYZJSeatManagerPlayerLayer::showYaoJiAnim(const SeatDataPtr&, int) { playCenterAnim(kYaoJiAnimFile, nullptr, nullptr); }

void GYZJSeatManagerPlayerLayer::checkCFJLoss(const SeatDataPtr& seatData, int fromUid) {
  // The discard must still be the last one in the seat's list and carry the flag; otherwise there
  // is no loss to show.
  if (!lastDiscardIsCFJ(seatData, fromUid)) return;
  // With the centre busy the loss is stored instead of being drawn over the running animation.
  // There is one slot, so a later loss replaces an earlier one.
  if (getIsCenterAnimPlay()) setNextAnim(&GYZJSeatManagerPlayerLayer::showCFJFailAnim, seatData, fromUid);
  else showCFJFailAnim(seatData, fromUid);
}

void GYZJSeatManagerPlayerLayer::showCFJFailAnim(const SeatDataPtr& seatData, int uid) {
  std::weak_ptr<pf::Node> weak = shared_from_this();
  // When called from showNextAnim, seatData refers to tempSeatData_ itself, which setNextAnim
  // empties. The callback therefore copies it, and it must not be read after the slot is cleared.
  const bool playing = playWord(uid, kCFJFailAnim, nullptr, [weak, seatData, uid] {
    const auto self = std::static_pointer_cast<GYZJSeatManagerPlayerLayer>(weak.lock());
    if (!self) return;
    self->setIsCenterAnimPlay(false);
    // showNextAnim leaves the slot filled, so it is emptied here; otherwise the end of a later
    // showCFJAnim would play this loss again.
    self->setNextAnim(nullptr, nullptr, 0);
    // isOwnSeatPlaying is false for null seat data, so its place on the left guards the access on
    // the right.
    if (self->isOwnSeatPlaying(seatData) && seatData->getSelfUid() == uid) {
      sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", kCFJLostTip}});
    }
  });
  // Marked only while it really runs: a seat without a word node must not hold up the queue.
  if (playing) setIsCenterAnimPlay(true);
  else setNextAnim(nullptr, nullptr, 0);
}

// True while the own seat has cards and neither its host state nor its ting state is set, which is
// when the loss tip is given.
bool GYZJSeatManagerPlayerLayer::isOwnSeatPlaying(const SeatDataPtr& seatData) const {
  if (!seatData) return false;
  const int own = seatData->getSelfUid();
  return seatData->getPlayerCardsDataWithUid(own) && !seatData->getIsHostWithUid(own) && !seatData->getTingWithUid(own);
}

// Sets the three fields together so that the operation never meets another call's data. Passing
// nullptr, nullptr and 0 empties the slot and releases the seat data.
void GYZJSeatManagerPlayerLayer::setNextAnim(AnimOperation operation, SeatDataPtr seatData, int uid) {
  nextAnim_ = operation;
  tempSeatData_ = std::move(seatData);
  tempShowUid_ = uid;
}

void GYZJSeatManagerPlayerLayer::showNextAnim() {
  if (nextAnim_) (this->*nextAnim_)(tempSeatData_, tempShowUid_);
}

}  // namespace mj
