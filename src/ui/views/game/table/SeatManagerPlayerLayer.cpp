#include "ui/views/game/table/SeatManagerPlayerLayer.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "table/games/GameRoomData.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/GameSpeaker.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/table/SeatActionAnimateNode.h"
#include "ui/views/game/table/SeatAnGangAnim.h"
#include "ui/views/game/table/SeatMingGangAnim.h"
#include "ui/views/game/table/SeatTitleAnimateNode.h"
#include "ui/views/game/SeatVariantViewRegistry.h"
#include "platform/base/Random.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

namespace A = MjAction;

// Stacking inside the overlay and the seat layers.
constexpr int kRootNodeZ = 1;
constexpr int kActionHolderZ = 9, kActionNodeZ = 3;
constexpr int kTitleHolderZ = 1, kTitleNodeZ = 4;
constexpr int kSettleHolderZ = 1, kSettleNodeZ = 1;
constexpr int kTingFlagZ = 3;
constexpr int kBurstZ = -1;

// The ready flags' pictures; the table screen keeps the atlas while it shows.
constexpr const char* kTingFlagAtlas = "texture/table_tingpai.plist";

// Ready-flag fly-in: five turns, a pause, then the flight to its place.
constexpr float kTingSpinTime = 0.5f, kTingSpinDegrees = 1800, kTingPause = 0.05f, kTingFlightTime = 0.1f;

constexpr const char* kZimoWord = "node_table_zimo_fonts";
constexpr const char* kHuWord = "node_table_hu_fonts";
constexpr const char* kChiWord = "node_table_chi_fonts";
constexpr const char* kGangWord = "node_table_gang_fonts";
constexpr const char* kAnGangWord = "node_table_angang_fonts";
constexpr const char* kPengWord = "node_table_peng_fonts";
constexpr const char* kTingWord = "node_table_ting_fonts";
constexpr const char* kJiabeiWord = "node_table_jiabei_fonts";

constexpr const char* kHuPaiEvent = "show_hupai_anim";
constexpr const char* kFangPaoEvent = "show_fangpao_anim";
constexpr const char* kShangPaiEvent = "show_shangpai_anim";

const float cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
const float left = static_cast<float>(displayTable.left), right = static_cast<float>(displayTable.right);
const float bottom = static_cast<float>(displayTable.bottom), top = static_cast<float>(displayTable.top);

// One of two clips with equal odds.
std::string eitherClip(const char* first, const char* second) { return pf::random().next(1, 2) == 1 ? first : second; }

bool kongsSoundAsWindAndRain(std::optional<int> gameType) {
  const SeatVariantView* variant = SeatVariantViewRegistry::find(gameType);
  return variant && variant->kongsSoundAsWindAndRain;
}

// The point of a node that its side's title placement names, as a fraction of its size.
pf::Vec2 titleEdge(int direction) {
  switch (direction) {
    case kBottomIndex: return {0, 0.5f};   // left middle
    case kRightIndex: return {0.5f, 0};    // bottom middle
    case kTopIndex: return {1, 0.5f};      // right middle
    default: return {0.5f, 1};             // top middle
  }
}

}  // namespace

SeatManagerPlayerLayer::SeatManagerPlayerLayer(const Params& params)
    : playerCount_(params.playerCount),
      isSingle_(params.isSingle),
      bottomLayer_(params.bottomLayer),
      middleLayer_(params.middleLayer),
      topLayer_(params.topLayer) {}

SeatManagerPlayerLayer::~SeatManagerPlayerLayer() = default;

void SeatManagerPlayerLayer::setIsDealing(bool isDealing) {
  if (isDealing_ == isDealing) return;
  isDealing_ = isDealing;
  if (isDealing_) hideTingFlagNode();
}

std::vector<int> SeatManagerPlayerLayer::getDirectionList() const {
  if (playerCount_ == 2) return {kBottomIndex, kTopIndex};
  return {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
}

float SeatManagerPlayerLayer::getSettleDelayTime() const {
  const auto queued = getWaitPlayAnimateCount();
  if (!queued) return 0;
  return static_cast<float>(*queued + 1) * kSettleDelayPerAnimate;
}

void SeatManagerPlayerLayer::initLayout(const Params& /*params*/) {
  rootNode_ = pf::Node::create();
  addChild(rootNode_, kRootNodeZ);
  initTingFlagNode();
  initActionAnimateNode();
  initTitleAnimateNode();
  initSpeaker();
}

// ---- reloads ----

void SeatManagerPlayerLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool isDealing) {
  PlayerList players;
  if (const auto* list = gameRoomData ? gameRoomData->getPlayerList() : nullptr) {
    players = *list;
  } else {
    print_app("SeatManagerPlayerLayer:resetGameRoomData() - no room record");
  }
  tingFlagNodeUidMap_ = bindUid(tingFlagNodeDirMap_, players);
  actionAnimateNodeUidMap_ = bindUid(actionAnimateNodeDirMap_, players);
  titleAnimateNodeUidMap_ = bindUid(titleAnimateNodeDirMap_, players);
  speakerUidMap_ = bindUid(speakerDirMap_, players);
  std::map<int, std::shared_ptr<SeatPlayerData>> byDirection;
  for (const auto& player : players) {
    if (player) byDirection[player->getDirection()] = player;
  }
  resetSpeaker(byDirection);
  if (isDealing) showPlayerTitleAnimate(players);
}

void SeatManagerPlayerLayer::resetSeatData(const SeatDataPtr& seatData, bool /*isDealing*/) {
  if (isDealing_) return;
  std::map<int, std::shared_ptr<SeatPlayerCardsData>> hands;
  std::optional<int> status;
  if (seatData) {
    for (const auto& hand : seatData->getPlayerCardsDataArr()) {
      if (hand) hands[hand->getDirection()] = hand;
    }
    status = seatData->getStatus();
  }
  resetTingFlagNode(seatData, hands, status);
}

// ---- voices ----

void SeatManagerPlayerLayer::speakCard(std::optional<int> uid, std::optional<int> cardId) {
  if (!uid || !cardId || *cardId == 0) return;
  const auto found = speakerUidMap_.find(*uid);
  if (found == speakerUidMap_.end() || !found->second) {
    print_app("SeatManagerPlayerLayer:speakCard() - no speaker for uid %d", *uid);
    return;
  }
  found->second->speakCard(gameType_, *cardId);
}

void SeatManagerPlayerLayer::speak(std::optional<int> uid, const std::optional<std::string>& name) {
  if (!uid || !name) return;
  const auto found = speakerUidMap_.find(*uid);
  if (found == speakerUidMap_.end() || !found->second) {
    print_app("SeatManagerPlayerLayer:speak() - no speaker for uid %d", *uid);
    return;
  }
  found->second->speak(*name);
}

std::optional<std::string> SeatManagerPlayerLayer::getActionClip(const SeatDataPtr& seatData, int kind,
                                                                  int uid) const {
  switch (kind) {
    case A::kGangDrawWin: return "flowerkong";
    case A::kChowWin:
    case A::kDrawWin:
    case A::kQiangGangWin:
    case A::kDiscardGangWin: {
      // The model has applied the win already, so its list of won tiles holds this one too.
      const auto hand = seatData ? seatData->getPlayerCardsDataWithUid(uid) : nullptr;
      const auto& won = hand ? hand->getDidWinCardDataArr() : std::nullopt;
      const std::size_t count = won ? won->size() : 1;
      if (count >= 3) return "hu3";
      return count == 2 ? "hu2" : "hu";
    }
    case A::kChow: return "chow";
    case A::kMingGang:
    case A::kChowGang: return kongsSoundAsWindAndRain(gameType_) ? "wind2" : "kong";
    case A::kAnGang: return kongsSoundAsWindAndRain(gameType_) ? "rain2" : "kong";
    case A::kPeng: return eitherClip("pong", "pong2");
    case A::kTing: return eitherClip("ting", "ting2");
    case A::kDouble: return "double";
    default: return std::nullopt;
  }
}

void SeatManagerPlayerLayer::speakAction(const SeatDataPtr& seatData, const ActionPtr& actionData) {
  if (!actionData) return;
  if (actionData->isWinAction()) {
    for (const auto& win : actionData->getWinDataArr().value_or(std::vector<SeatWinDataPtr>{})) {
      if (win) speak(win->getUid(), getActionClip(seatData, win->getAction(), win->getUid()));
    }
    return;
  }
  speak(actionData->getUid(), getActionClip(seatData, actionData->getAction(), actionData->getUid()));
}

// ---- action display ----

void SeatManagerPlayerLayer::showAction(const SeatDataPtr& seatData, const ActionPtr& actionData) {
  if (!seatData || !actionData) return;
  if (actionData->isWinAction()) {
    for (const auto& win : actionData->getWinDataArr().value_or(std::vector<SeatWinDataPtr>{})) {
      if (win) showOneAction(seatData, actionData, win->getAction(), win->getUid(), actionData->getFromUid());
    }
    return;
  }
  showOneAction(seatData, actionData, actionData->getAction(), actionData->getUid(), actionData->getFromUid());
}

void SeatManagerPlayerLayer::showOneAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int kind,
                                           int uid, int fromUid) {
  switch (kind) {
    case A::kGangDrawWin: showGangDrawWinAction(seatData, actionData, uid); break;
    case A::kDrawWin: showDrawWinAction(seatData, actionData, uid); break;
    case A::kDiscardGangWin: showDiscardGangWinAction(seatData, actionData, uid, fromUid); break;
    case A::kQiangGangWin: showQiangGangWinAction(seatData, actionData, uid, fromUid); break;
    case A::kChowWin: showChowWinAction(seatData, actionData, uid, fromUid); break;
    case A::kChow: showChowAction(seatData, actionData, uid, fromUid); break;
    case A::kChowGang: showChowGangAction(seatData, actionData, uid, fromUid); break;
    case A::kMingGang: showMingGangAction(seatData, actionData, uid); break;
    case A::kAnGang: showAnGangAction(seatData, actionData, uid); break;
    case A::kPeng: showPengAction(seatData, actionData, uid, fromUid); break;
    case A::kTing: showTingAction(seatData, actionData, uid); break;
    case A::kDouble: showDoubleAction(seatData, actionData, uid); break;
    case A::kDiscard: showDiscardAction(seatData, actionData, uid); break;
    default: break;
  }
}

void SeatManagerPlayerLayer::sendSideEvent(const SeatDataPtr& seatData, const std::string& name, int uid,
                                           pf::Table extra) {
  const auto direction = seatData ? seatData->getDirectionWithUid(uid) : std::nullopt;
  extra["targetDir"] = direction.value_or(kBottomIndex);
  sendMsg(name, BusPayload(std::move(extra)));
}

void SeatManagerPlayerLayer::showGangDrawWinAction(const SeatDataPtr&, const ActionPtr&, int uid) {
  playWord(uid, kZimoWord);
}

void SeatManagerPlayerLayer::showDrawWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid) {
  playWord(uid, kZimoWord);
  sendSideEvent(seatData, kHuPaiEvent, uid);
}

void SeatManagerPlayerLayer::showDiscardGangWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                                      int fromUid) {
  playWord(uid, kHuWord);
  sendSideEvent(seatData, kFangPaoEvent, fromUid);
}

void SeatManagerPlayerLayer::showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                                    int /*fromUid*/) {
  playWord(uid, kHuWord);
  sendSideEvent(seatData, kHuPaiEvent, uid);
}

void SeatManagerPlayerLayer::showChowWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                               int fromUid) {
  playWord(uid, kHuWord);
  sendSideEvent(seatData, kFangPaoEvent, fromUid);
}

void SeatManagerPlayerLayer::showChowAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                            int /*fromUid*/) {
  playWord(uid, kChiWord);
  sendSideEvent(seatData, kShangPaiEvent, uid);
}

void SeatManagerPlayerLayer::showChowGangAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                                int /*fromUid*/) {
  playWord(uid, kGangWord, [] { return SeatMingGangAnim::create(); });
  sendSideEvent(seatData, kShangPaiEvent, uid);
}

void SeatManagerPlayerLayer::showMingGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) {
  playWord(uid, kGangWord, [] { return SeatMingGangAnim::create(); });
  pf::Table extra = pf::Table::object();
  // The listener bursts the meld that begins with this tile (an added kong's pung).
  if (const auto tile = actionData ? actionData->getFirstCard() : nullptr) extra["card"] = tile->getId();
  sendSideEvent(seatData, kShangPaiEvent, uid, std::move(extra));
}

void SeatManagerPlayerLayer::showAnGangAction(const SeatDataPtr& seatData, const ActionPtr&, int uid) {
  playWord(uid, kAnGangWord, [] { return SeatAnGangAnim::create(); });
  sendSideEvent(seatData, kShangPaiEvent, uid);
}

void SeatManagerPlayerLayer::showPengAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                            int /*fromUid*/) {
  playWord(uid, kPengWord);
  sendSideEvent(seatData, kShangPaiEvent, uid);
}

void SeatManagerPlayerLayer::showTingAction(const SeatDataPtr&, const ActionPtr&, int uid) {
  playTingWord(uid, kTingWord);
}

void SeatManagerPlayerLayer::playTingWord(int uid, const std::string& word, std::function<void()> after) {
  const auto node = actionAnimateNodeUidMap_.find(uid);
  if (node == actionAnimateNodeUidMap_.end() || !node->second) return;
  if (const auto flag = tingFlagNodeUidMap_.find(uid); flag != tingFlagNodeUidMap_.end()) {
    flag->second->setVisible(false);
  }
  isShowingTingWord_ = true;
  std::weak_ptr<pf::Node> weak = shared_from_this();
  auto finish = [weak, uid, after = std::move(after)] {
    const auto self = std::static_pointer_cast<SeatManagerPlayerLayer>(weak.lock());
    if (!self) return;
    self->isShowingTingWord_ = false;
    if (const auto flag = self->tingFlagNodeUidMap_.find(uid); flag != self->tingFlagNodeUidMap_.end()) {
      flag->second->setVisible(true);
    }
    self->playTingFlagNodeAnimate(uid);
    if (after) after();
  };
  // A word that could not play never ends; the flag must not wait for it, or no flag would show again.
  if (!playWord(uid, word, nullptr, finish)) finish();
}

void SeatManagerPlayerLayer::showDoubleAction(const SeatDataPtr&, const ActionPtr&, int uid) {
  playWord(uid, kJiabeiWord);
}

void SeatManagerPlayerLayer::showDiscardAction(const SeatDataPtr&, const ActionPtr&, int) {}

// ---- ready flags ----

void SeatManagerPlayerLayer::playTingFlagNodeAnimate(int uid) {
  const auto found = tingFlagNodeUidMap_.find(uid);
  if (found == tingFlagNodeUidMap_.end()) return;
  const pf::NodePtr flag = found->second;  // holds the flag while it changes parents
  const auto place = tingFlagPlaces_.find(flag.get());
  if (place == tingFlagPlaces_.end()) return;
  const TingFlagPlace row = place->second;
  flag->stopAllActions();
  flag->removeFromParent(false);
  addChild(flag);
  flag->setScale(row.startScale);
  flag->setPosition(row.start);
  flag->setRotation(0);
  std::weak_ptr<pf::Node> weakFlag = flag;
  const pf::NodePtr bottom = getBottomLayer();
  std::weak_ptr<pf::Node> weakBottom = bottom ? bottom : shared_from_this();
  flag->runAction(pf::Sequence::create({
      pf::Show::create(),
      pf::RotateBy::create(kTingSpinTime, kTingSpinDegrees),
      pf::DelayTime::create(kTingPause),
      pf::Spawn::create({pf::MoveTo::create(kTingFlightTime, row.place), pf::ScaleTo::create(kTingFlightTime, row.scale)}),
      pf::CallFunc::create([weakFlag, weakBottom] {
        const auto landed = weakFlag.lock();
        const auto seatBottom = weakBottom.lock();
        if (!landed || !seatBottom) return;
        landed->setRotation(0);
        landed->removeFromParent(false);
        seatBottom->addChild(landed, kTingFlagZ);
      }),
  }));
}

void SeatManagerPlayerLayer::initTingFlagNode() {
  KitAtlas::addPlist(kTingFlagAtlas);
  tingFlagNodeDirMap_.clear();
  tingFlagNodeUidMap_.clear();
  for (int direction : getDirectionList()) getTingFlagNode(direction);
}

SeatManagerPlayerLayer::TingFlagPlace SeatManagerPlayerLayer::getTingFlagNodeCenter(int direction) const {
  switch (direction) {
    case kBottomIndex: return {{cx, cy - 22}, 0.58f, {cx, cy - 135}, 1, "table_tingpai_big.png", false};
    case kRightIndex: return {{cx + 85, cy + 60}, 0.5f, {cx + 250, cy + 60}, 0.9f, "table_tingpai_2.png", false};
    case kTopIndex: return {{cx, cy + 125}, 0.48f, {cx, cy + 200}, 0.8f, "table_tingpai_big.png", false};
    default: return {{cx - 85, cy + 60}, 0.5f, {cx - 250, cy + 60}, 0.9f, "table_tingpai_2.png", true};
  }
}

pf::NodePtr SeatManagerPlayerLayer::getTingFlagNode(int direction) {
  if (auto found = tingFlagNodeDirMap_.find(direction); found != tingFlagNodeDirMap_.end()) return found->second;
  const TingFlagPlace row = getTingFlagNodeCenter(direction);
  auto flag = newTingFlagNode(pf::Table{{"frameName", row.frameName}});
  if (!flag) return nullptr;
  flag->setVisible(false);
  if (auto sprite = std::dynamic_pointer_cast<pf::Sprite>(flag)) sprite->setFlippedX(row.mirrored);
  flag->setScale(row.scale);
  flag->setAnchorPoint({0.5f, 0.5f});
  flag->setPosition(row.place);
  const pf::NodePtr bottom = getBottomLayer();
  (bottom ? bottom.get() : this)->addChild(flag, kTingFlagZ);
  tingFlagNodeDirMap_[direction] = flag;
  tingFlagPlaces_[flag.get()] = row;
  return flag;
}

void SeatManagerPlayerLayer::resetTingFlagNode(const SeatDataPtr& /*seatData*/,
                                               const std::map<int, std::shared_ptr<SeatPlayerCardsData>>& handsByDirection,
                                               std::optional<int> status) {
  if (isShowingTingWord_) return;
  const bool playing = status == kSeatPlaying;
  for (const auto& [direction, flag] : tingFlagNodeDirMap_) {
    const auto hand = handsByDirection.find(direction);
    flag->setVisible(playing && hand != handsByDirection.end() && hand->second && hand->second->getTing());
  }
}

void SeatManagerPlayerLayer::hideTingFlagNode() {
  for (const auto& [direction, flag] : tingFlagNodeDirMap_) flag->setVisible(false);
}

// ---- word nodes ----

void SeatManagerPlayerLayer::initActionAnimateNode() {
  actionAnimateNodeDirMap_.clear();
  actionAnimateNodeUidMap_.clear();
  actionAnimateHolder_ = pf::Node::create();
  rootNode_->addChild(actionAnimateHolder_, kActionHolderZ);
  for (int direction : getDirectionList()) getActionAnimateNode(direction);
}

SeatManagerPlayerLayer::NodePlace SeatManagerPlayerLayer::getActionAnimateNodeCenter(int direction) const {
  switch (direction) {
    case kBottomIndex: return {{cx, bottom + 200}, 1};
    case kRightIndex: return {{cx + 300, cy + 60}, 0.9f};
    case kTopIndex: return {{cx, top - 120}, 0.8f};
    default: return {{cx - 300, cy + 60}, 0.9f};
  }
}

SeatManagerPlayerLayer::ActionNodePtr SeatManagerPlayerLayer::getActionAnimateNode(int direction) {
  if (auto found = actionAnimateNodeDirMap_.find(direction); found != actionAnimateNodeDirMap_.end()) {
    return found->second;
  }
  auto node = newActionAnimateNode(pf::Table{{"direction", direction}});
  if (!node) return nullptr;
  const NodePlace place = getActionAnimateNodeCenter(direction);
  node->setScale(place.scale);
  node->setPosition(place.center);
  actionAnimateHolder_->addChild(node, kActionNodeZ);
  actionAnimateNodeDirMap_[direction] = node;
  return node;
}

bool SeatManagerPlayerLayer::playWord(int uid, const std::string& word, const BurstFactory& burst,
                                      std::function<void()> done) {
  const auto found = actionAnimateNodeUidMap_.find(uid);
  if (found == actionAnimateNodeUidMap_.end() || !found->second) return false;
  const ActionNodePtr& node = found->second;
  if (burst) {
    if (auto behind = burst()) {
      const pf::Size size = node->getContentSize();
      behind->setPosition(size.width / 2, size.height / 2);
      node->addChild(behind, kBurstZ);
    }
  }
  return node->playAnimWithCCS(word, std::move(done));
}

// ---- title nodes ----

void SeatManagerPlayerLayer::initTitleAnimateNode() {
  titleAnimateNodeDirMap_.clear();
  titleAnimateNodeUidMap_.clear();
  titleAnimateHolder_ = pf::Node::create();
  addChild(titleAnimateHolder_, kTitleHolderZ);
  for (int direction : getDirectionList()) getTitleAnimateNode(direction);
}

SeatManagerPlayerLayer::HeadNodeRect SeatManagerPlayerLayer::getHeadNodeRect(int direction) {
  pf::Vec2 centre;
  float scale = 1;
  switch (direction) {
    case kBottomIndex: centre = {left + 225, bottom + 180}; break;
    case kRightIndex: centre = {right - 150, bottom + 225}, scale = 0.95f; break;
    case kTopIndex: centre = {right - 315, top - 100}, scale = 0.85f; break;
    default: centre = {left + 240, top - 105}, scale = 0.85f; break;
  }
  const float side = 90 * scale;
  return {centre.x - side / 2, centre.y - side / 2, side, side, scale};
}

SeatManagerPlayerLayer::NodePlace SeatManagerPlayerLayer::getTitleAnimateNodeCenter(int direction) const {
  static std::map<int, NodePlace> placed;
  if (auto found = placed.find(direction); found != placed.end()) return found->second;
  const HeadNodeRect box = getHeadNodeRect(direction);
  NodePlace place;
  switch (direction) {
    case kBottomIndex: place = {{box.x + box.width, box.y + box.height / 2}, 0.74f}; break;
    case kRightIndex: place = {{box.x + box.width / 2, box.y + box.height}, 0.7f}; break;
    case kTopIndex: place = {{box.x, box.y + box.height / 2}, 0.6f}; break;
    default: place = {{box.x + box.width / 2, box.y - 20 * box.scale}, 0.7f}; break;
  }
  return placed[direction] = place;
}

SeatManagerPlayerLayer::TitleNodePtr SeatManagerPlayerLayer::getTitleAnimateNode(int direction) {
  if (auto found = titleAnimateNodeDirMap_.find(direction); found != titleAnimateNodeDirMap_.end()) {
    return found->second;
  }
  auto node = newTitleAnimateNode(pf::Table{{"direction", direction}});
  if (!node) return nullptr;
  const NodePlace place = getTitleAnimateNodeCenter(direction);
  // The placement names a point of the node's edge; the node is positioned by its anchor.
  const pf::Vec2 edge = titleEdge(direction), anchor = node->getAnchorPoint();
  const pf::Size size = node->getContentSize();
  node->setScale(place.scale);
  node->setPosition(place.center.x + (anchor.x - edge.x) * size.width * place.scale,
                    place.center.y + (anchor.y - edge.y) * size.height * place.scale);
  titleAnimateHolder_->addChild(node, kTitleNodeZ);
  titleAnimateNodeDirMap_[direction] = node;
  return node;
}

void SeatManagerPlayerLayer::showPlayerTitleAnimate(const PlayerList& players) {
  for (const auto& player : players) {
    if (!player || player->getNewtitle() <= 0) continue;
    const auto found = titleAnimateNodeUidMap_.find(player->getUid());
    if (found == titleAnimateNodeUidMap_.end() || !found->second) {
      print_app("SeatManagerPlayerLayer:showPlayerTitleAnimate() - no title node for uid %d", player->getUid());
      continue;
    }
    found->second->playAnim(player->getNewtitle());
  }
}

// ---- running-settlement nodes ----

void SeatManagerPlayerLayer::initRealTimeSettleAnimateNode() {
  realTimeSettleAnimateNodeDirMap_.clear();
  realTimeSettleAnimateNodeUidMap_.clear();
  realTimeSettleHolder_ = pf::Node::create();
  addChild(realTimeSettleHolder_, kSettleHolderZ);
  for (int direction : getDirectionList()) getRealTimeSettleAnimateNode(direction);
}

SeatManagerPlayerLayer::NodePlace SeatManagerPlayerLayer::getRealTimeSettleAnimateNodeCenter(int direction) const {
  switch (direction) {
    case kBottomIndex: return {{cx, bottom + 200}, 1};
    case kRightIndex: return {{right - 240, cy + 50}, 0.9f};
    case kTopIndex: return {{cx, top - 130}, 0.85f};
    default: return {{left + 240, cy + 50}, 0.85f};
  }
}

pf::NodePtr SeatManagerPlayerLayer::getRealTimeSettleAnimateNode(int direction) {
  if (auto found = realTimeSettleAnimateNodeDirMap_.find(direction); found != realTimeSettleAnimateNodeDirMap_.end()) {
    return found->second;
  }
  auto node = newRealTimeSettleAnimateNode(pf::Table{{"direction", direction}});
  if (!node) return nullptr;
  const NodePlace place = getRealTimeSettleAnimateNodeCenter(direction);
  node->setScale(place.scale);
  node->setPosition(place.center);
  if (!realTimeSettleHolder_) {
    realTimeSettleHolder_ = pf::Node::create();
    addChild(realTimeSettleHolder_, kSettleHolderZ);
  }
  realTimeSettleHolder_->addChild(node, kSettleNodeZ);
  realTimeSettleAnimateNodeDirMap_[direction] = node;
  return node;
}

// ---- speakers ----

void SeatManagerPlayerLayer::initSpeaker() {
  speakerDirMap_.clear();
  speakerUidMap_.clear();
  for (int direction : getDirectionList()) getSpeaker(direction);
}

SeatManagerPlayerLayer::SpeakerPtr SeatManagerPlayerLayer::getSpeaker(int direction) {
  if (auto found = speakerDirMap_.find(direction); found != speakerDirMap_.end()) return found->second;
  auto speaker = newSpeaker();
  if (speaker) speakerDirMap_[direction] = speaker;
  return speaker;
}

void SeatManagerPlayerLayer::resetSpeaker(const std::map<int, std::shared_ptr<SeatPlayerData>>& playersByDirection) {
  for (const auto& [direction, speaker] : speakerDirMap_) {
    const auto player = playersByDirection.find(direction);
    speaker->setSex(player != playersByDirection.end() && player->second ? std::optional<int>(player->second->getSex())
                                                                          : std::nullopt);
  }
}

// ---- factories ----

pf::NodePtr SeatManagerPlayerLayer::newTingFlagNode(const pf::Table& params) {
  if (!params.is_object()) return nullptr;
  const auto name = params.find("frameName");
  if (name == params.end() || !name->is_string() || name->get<std::string>().empty()) return nullptr;
  return pf::Sprite::createWithSpriteFrameName(name->get<std::string>());
}

SeatManagerPlayerLayer::ActionNodePtr SeatManagerPlayerLayer::newActionAnimateNode(const pf::Table& /*params*/) {
  return SeatActionAnimateNode::create();
}

SeatManagerPlayerLayer::TitleNodePtr SeatManagerPlayerLayer::newTitleAnimateNode(const pf::Table& /*params*/) {
  return NodeBase::create<SeatTitleAnimateNode>();
}

SeatManagerPlayerLayer::SpeakerPtr SeatManagerPlayerLayer::newSpeaker() { return std::make_shared<GameSpeaker>(); }

pf::NodePtr SeatManagerPlayerLayer::newRealTimeSettleAnimateNode(const pf::Table& /*params*/) { return nullptr; }

}  // namespace mj
