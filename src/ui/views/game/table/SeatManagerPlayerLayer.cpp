/*
 * Presents applied table actions at the right seat as words, bursts, voices and bus events. The
 * elements belong to directions, and resetGameRoomData binds them to the uids of the players
 * sitting there; playback then looks them up by uid, so a uid that isn't bound gets no word and no
 * voice. showAction and speakAction are separate entries for the same action, and each splits a
 * win into its records. setIsDealing holds back seat reloads while tiles are dealt.
 */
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

// The overlay's root node over the seat layers.
constexpr int kRootNodeZ = 1;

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

// One of two clips with equal odds.
std::string eitherClip(const char* first, const char* second) { return pf::random().next(1, 2) == 1 ? first : second; }

// A game type without a registered variant falls back to the plain kong clip.
bool kongsSoundAsWindAndRain(std::optional<int> gameType) {
  const SeatVariantView* variant = SeatVariantViewRegistry::find(gameType);
  return variant && variant->kongsSoundAsWindAndRain;
}

}  // namespace

// Only stores parameters. The elements are built by initLayout after construction, because a
// virtual call made from this constructor would not reach a variant's override.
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
  // Only the start of a deal touches the flags. Its end merely lets resetSeatData work again and
  // shows nothing by itself.
  if (isDealing_) hideTingFlagNode();
}

std::vector<int> SeatManagerPlayerLayer::getDirectionList() const {
  // Only a count of exactly 2 shortens the list; a table of three still gets all four directions.
  if (playerCount_ == 2) return {kBottomIndex, kTopIndex};
  return {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
}

float SeatManagerPlayerLayer::getSettleDelayTime() const {
  // No queue and an empty queue differ: no queue gives 0, an empty one (0 + 1) × 1.4 = 1.4 s, and
  // two queued animations 4.2 s.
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
  // Without a room record the list stays empty, so the maps below end up empty too and no uid from
  // the earlier load remains bound.
  PlayerList players;
  if (const auto* list = gameRoomData ? gameRoomData->getPlayerDataArr() : nullptr) {
    players = *list;
  } else {
    print_app("SeatManagerPlayerLayer:resetGameRoomData() - no room record");
  }
  // Each map is built anew instead of updated, which drops players who have left. The values are
  // the same shared elements the direction maps hold, so nothing is created here.
  tingFlagNodeUidMap_ = bindUid(tingFlagNodeDirMap_, players);
  actionAnimateNodeUidMap_ = bindUid(actionAnimateNodeDirMap_, players);
  titleAnimateNodeUidMap_ = bindUid(titleAnimateNodeDirMap_, players);
  speakerUidMap_ = bindUid(speakerDirMap_, players);
  std::map<int, std::shared_ptr<SeatPlayerData>> byDirection;
  for (const auto& player : players) {
    // If two players report the same direction, the later one in the list wins.
    if (player) byDirection[player->getDirection()] = player;
  }
  resetSpeaker(byDirection);
  if (isDealing) showPlayerTitleAnimate(players);
}

void SeatManagerPlayerLayer::resetSeatData(const SeatDataPtr& seatData, bool /*isDealing*/) {
  // The member set by setIsDealing decides, not the parameter. A caller that wants the flags
  // refreshed after a deal must therefore call setIsDealing(false) first.
  if (isDealing_) return;
  std::map<int, std::shared_ptr<SeatPlayerCardsData>> hands;
  std::optional<int> status;
  if (seatData) {
    for (const auto& hand : seatData->getPlayerCardsDataArr()) {
      if (hand) hands[hand->getDirection()] = hand;
    }
    status = seatData->getStatus();
  }
  // Also reached without seat data, then with no hands and no status, so the flags are still
  // reset.
  resetTingFlagNode(seatData, hands, status);
}

// ---- voices ----

void SeatManagerPlayerLayer::speakCard(std::optional<int> uid, std::optional<int> cardId) {
  // A card id of 0 is treated like a missing one and passes without a log line.
  if (!uid || !cardId || *cardId == 0) return;
  const auto found = speakerUidMap_.find(*uid);
  if (found == speakerUidMap_.end() || !found->second) {
    print_app("SeatManagerPlayerLayer:speakCard() - no speaker for uid %d", *uid);
    return;
  }
  // The clip depends on the game type as well, so setGameType has to run before the first tile is
  // spoken.
  found->second->speakCard(gameType_, *cardId);
}

void SeatManagerPlayerLayer::speak(std::optional<int> uid, const std::optional<std::string>& name) {
  // An empty name is ordinary here: getActionClip returns none for silent actions. Only a uid
  // without a speaker is logged.
  if (!uid || !name) return;
  const auto found = speakerUidMap_.find(*uid);
  if (found == speakerUidMap_.end() || !found->second) {
    print_app("SeatManagerPlayerLayer:speak() - no speaker for uid %d", *uid);
    return;
  }
  found->second->speak(*name);
}

std::string SeatManagerPlayerLayer::getWinClip(const SeatDataPtr& seatData, int kind, int uid) const {
  // This kind is settled before the count, so it keeps its own clip however many tiles the winner
  // has won.
  if (kind == A::kGangDrawWin) return "flowerkong";
  // The model has applied the win already, so its list of won tiles holds this one too.
  const auto hand = seatData ? seatData->getPlayerCardsDataWithUid(uid) : nullptr;
  const auto& won = hand ? hand->getDidWinCardDataArr() : std::nullopt;
  // A missing hand or list counts as one win. One tile gives "hu", two give "hu2", and three or
  // more give "hu3".
  const std::size_t count = won ? won->size() : 1;
  if (count >= 3) return "hu3";
  return count == 2 ? "hu2" : "hu";
}

std::optional<std::string> SeatManagerPlayerLayer::getActionClip(int kind) const {
  switch (kind) {
    case A::kChow: return "chow";
    case A::kMingGang:
    case A::kChowGang: return kongsSoundAsWindAndRain(gameType_) ? "wind2" : "kong";
    case A::kAnGang: return kongsSoundAsWindAndRain(gameType_) ? "rain2" : "kong";
    // Drawn afresh on each call, so asking twice about the same action can give different clips.
    case A::kPeng: return eitherClip("pong", "pong2");
    case A::kTing: return eitherClip("ting", "ting2");
    case A::kDouble: return "double";
    default: return std::nullopt;
  }
}

void SeatManagerPlayerLayer::speakAction(const SeatDataPtr& seatData, const ActionPtr& actionData) {
  if (!actionData) return;
  if (actionData->isWinAction()) {
    // The speakers come from the records and not from the action's own uid, so a win without
    // records stays silent.
    for (const auto& win : actionData->getWinDataArr().value_or(std::vector<SeatWinDataPtr>{})) {
      // Every win record speaks a win, whatever kind it names.
      if (win) speak(win->getUid(), getWinClip(seatData, win->getAction(), win->getUid()));
    }
    return;
  }
  speak(actionData->getUid(), getActionClip(actionData->getAction()));
}

// ---- action display ----

void SeatManagerPlayerLayer::showAction(const SeatDataPtr& seatData, const ActionPtr& actionData) {
  // Seat data is required here, while speakAction can do without it.
  if (!seatData || !actionData) return;
  if (actionData->isWinAction()) {
    for (const auto& win : actionData->getWinDataArr().value_or(std::vector<SeatWinDataPtr>{})) {
      // Kind and winner come from the record, but the source seat comes from the action. With two
      // winners on one discard this runs twice, with different uids and the same fromUid.
      if (win) showOneAction(seatData, actionData, win->getAction(), win->getUid(), actionData->getFromUid());
    }
    return;
  }
  showOneAction(seatData, actionData, actionData->getAction(), actionData->getUid(), actionData->getFromUid());
}

void SeatManagerPlayerLayer::showOneAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int kind,
                                           int uid, int fromUid) {
  // The handlers are virtual, so a variant can replace the display of one kind and leave this
  // dispatch alone. A kind not listed shows nothing.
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
  // Written after the caller's extras, so a "targetDir" among them would be replaced.
  extra["targetDir"] = direction.value_or(kBottomIndex);
  sendMsg(name, BusPayload(std::move(extra)));
}

// The word alone: unlike kDrawWin, this kind sends no event to a side view.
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
  // The word appears at the winner, but the event goes to the side of the seat the tile came from.
  sendSideEvent(seatData, kFangPaoEvent, fromUid);
}

void SeatManagerPlayerLayer::showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr&, int uid,
                                                    int /*fromUid*/) {
  playWord(uid, kHuWord);
  // Here the event goes to the winner's own side; fromUid isn't used.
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
  // The burst is passed as a function, so creating it is left to playWord. The event carries no
  // tile, unlike the one for kMingGang.
  playWord(uid, kGangWord, [] { return SeatMingGangAnim::create(); });
  sendSideEvent(seatData, kShangPaiEvent, uid);
}

void SeatManagerPlayerLayer::showMingGangAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid) {
  playWord(uid, kGangWord, [] { return SeatMingGangAnim::create(); });
  // The "card" key is set only when the action has a first card, so listeners must accept the
  // event without it.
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
  // No side event is sent. The word goes through playTingWord because the ready flag has to wait
  // for it.
  playTingWord(uid, kTingWord);
}

void SeatManagerPlayerLayer::playTingWord(int uid, const std::string& word, std::function<void()> after) {
  const auto node = actionAnimateNodeUidMap_.find(uid);
  // Checked before anything changes: without a word node the flag stays as it is and `after` is
  // not called.
  if (node == actionAnimateNodeUidMap_.end() || !node->second) return;
  if (const auto flag = tingFlagNodeUidMap_.find(uid); flag != tingFlagNodeUidMap_.end()) {
    flag->second->setVisible(false);
  }
  // Set before the word starts, because finish may run within this same call and has to be the one
  // that clears it.
  isShowingTingWord_ = true;
  // The callback is handed on with the word, so it holds the layer weakly: it doesn't keep the
  // layer alive, and it does nothing once the layer is gone.
  std::weak_ptr<pf::Node> weak = shared_from_this();
  auto finish = [weak, uid, after = std::move(after)] {
    const auto self = std::static_pointer_cast<SeatManagerPlayerLayer>(weak.lock());
    if (!self) return;
    self->isShowingTingWord_ = false;
    // Looked up again rather than captured, since a room reload during the word may have bound the
    // uid to another flag or to none.
    if (const auto flag = self->tingFlagNodeUidMap_.find(uid); flag != self->tingFlagNodeUidMap_.end()) {
      flag->second->setVisible(true);
    }
    self->playTingFlagNodeAnimate(uid);
    // Runs last, when the flag is visible and its fly-in has been requested.
    if (after) after();
  };
  // A word that could not play never ends; the flag must not wait for it, or no flag would show again.
  if (!playWord(uid, word, nullptr, finish)) finish();
}

void SeatManagerPlayerLayer::showDoubleAction(const SeatDataPtr&, const ActionPtr&, int uid) {
  playWord(uid, kJiabeiWord);
}

// The base shows nothing for a discard, but the dispatch still calls this, which gives variants a
// place to add a display.
void SeatManagerPlayerLayer::showDiscardAction(const SeatDataPtr&, const ActionPtr&, int) {}

}  // namespace mj
