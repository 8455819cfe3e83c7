/*
 * Builds one head, ready mark, chat bubble, face node and speaker per seat direction and finds
 * each through two maps, by direction and by uid. initLayout fills the direction maps through
 * getters that create on first use; resetGameRoomData then derives the uid maps, and must run
 * before showReady or a chat message can find its player. resetSeatData works by direction alone,
 * driving the ready marks and the breathing from the round's hands. Heads and ready marks hang on
 * the root node, chat nodes on the overlay's top layer when there is one.
 */
#include "ui/views/game/table/GameManagerPlayerLayer.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/configs/fromExcel/FaceConfig.h"
#include "services/models/chat/ChatData.h"
#include "table/games/GameRoomData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "table/seat/SeatPlayerData.h"
#include "services/utils/GameSpeaker.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr int kRootNodeZ = 1;
constexpr int kHeadZ = 1;
// Ready marks and heads are siblings under the root node, so the higher order draws a mark over
// any head it overlaps.
constexpr int kReadyZ = 2;
constexpr const char* kShowFireEvent = "show_head_fire_effect";
constexpr const char* kHideFireEvent = "hide_head_fire_effect";

// Null records are dropped here, so the reset methods can dereference whatever they find. If two
// players share a direction, the later one in the list stays.
std::map<int, std::shared_ptr<SeatPlayerData>> byDirection(const GameManagerPlayerLayer::PlayerList& players) {
  std::map<int, std::shared_ptr<SeatPlayerData>> indexed;
  for (const auto& player : players) {
    if (player) indexed[player->getDirection()] = player;
  }
  return indexed;
}

}  // namespace

// Only stores the parameters. The nodes come from initLayout, which createFor calls on the
// finished object, because a virtual factory hook called from this constructor would not reach a
// subclass's override.
GameManagerPlayerLayer::GameManagerPlayerLayer(const Params& params) : params_(params) {}

GameManagerPlayerLayer::~GameManagerPlayerLayer() = default;

void GameManagerPlayerLayer::setIsDealing(bool isDealing) {
  // A repeated value does nothing, so a second start does not hide a mark that showReady put up
  // meanwhile. The end of a deal redraws nothing by itself: the marks wait for the next
  // resetSeatData or showReady.
  if (isDealing_ == isDealing) return;
  isDealing_ = isDealing;
  if (isDealing_) hideReadyNode();
}

std::vector<int> GameManagerPlayerLayer::getDirectionList() const {
  // Any count other than 2 gets all four directions; a direction without a player keeps its head,
  // which resetHeadNode then clears.
  if (params_.playerCount == 2) return {kBottomIndex, kTopIndex};
  return {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
}

void GameManagerPlayerLayer::initLayout(const Params& /*params*/) {
  // The root has to exist first, since getHeadNode and getReadyNode add their nodes to it.
  rootNode_ = pf::Node::create();
  addChild(rootNode_, kRootNodeZ);
  initHeadNode();
  initReadyNode();
  initChatCommonNode();
  initChatFaceNode();
  initSpeaker();
}

void GameManagerPlayerLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  // Both handlers capture this, so the registration is paired with unregAllMsg in
  // onExitTransitionStart; without that the bus could still call into a layer that has left the
  // scene.
  regMsg(this, [this](const std::string&, const BusPayload& payload) { handleShowHeadFireEffect(payload.data); },
         kShowFireEvent);
  regMsg(this, [this](const std::string&, const BusPayload&) { handleHideHeadFireEffect(); }, kHideFireEvent);
}

void GameManagerPlayerLayer::onExitTransitionStart() {
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

void GameManagerPlayerLayer::handleShowHeadFireEffect(const pf::Table& event) {
  const auto directions = event.find("directions");
  if (directions == event.end() || !directions->is_array()) return;
  for (const auto& direction : *directions) {
    // An entry that is not an integer, or a direction without a head, is passed over and the rest
    // of the list still takes effect.
    if (!direction.is_number_integer()) continue;
    if (auto head = headNodeDirMap_.find(direction.get<int>()); head != headNodeDirMap_.end()) {
      head->second->addFireEffect();
    }
  }
}

void GameManagerPlayerLayer::handleHideHeadFireEffect() {
  for (const auto& [direction, head] : headNodeDirMap_) head->removeFireEffect();
}

// ---- reloads ----

void GameManagerPlayerLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) {
  // Without a room record or a player list this stays empty and the resets below still run, which
  // clears every head and leaves every speaker without a sex.
  PlayerList players;
  if (const auto* list = gameRoomData ? gameRoomData->getPlayerDataArr() : nullptr) {
    players = *list;
  } else {
    print_app("GameManagerPlayerLayer:resetGameRoomData() - no room record");
  }
  // The uid maps are replaced whole rather than patched, so lookups by uid follow the new list.
  // They start from the direction maps, which therefore have to be filled before.
  headNodeUidMap_ = SeatManagerPlayerLayer::bindUid(headNodeDirMap_, players);
  readyNodeUidMap_ = SeatManagerPlayerLayer::bindUid(readyNodeDirMap_, players);
  chatCommonNodeUidMap_ = SeatManagerPlayerLayer::bindUid(chatCommonNodeDirMap_, players);
  chatFaceNodeUidMap_ = SeatManagerPlayerLayer::bindUid(chatFaceNodeDirMap_, players);
  speakerUidMap_ = SeatManagerPlayerLayer::bindUid(speakerDirMap_, players);
  const auto indexed = byDirection(players);
  resetHeadNode(indexed);
  resetSpeaker(indexed);
}

void GameManagerPlayerLayer::resetSeatData(const std::shared_ptr<SeatData>& seatData) {
  // This holds back the breathing as well as the ready marks: heads keep the state of the last
  // redraw before the deal. Data arriving meanwhile is not stored, so it takes another call after
  // the deal to show it.
  if (isDealing_) return;
  HandsByDirection hands;
  // Stays empty without seat data. An empty optional equals no status, so both redraws below then
  // hide every mark and stop every head's breathing.
  std::optional<int> status;
  if (seatData) {
    for (const auto& hand : seatData->getPlayerCardsDataArr()) {
      if (hand) hands[hand->getDirection()] = hand;
    }
    status = seatData->getStatus();
  }
  resetReadyNode(hands, status);
  resetHeadNodeAction(seatData, hands, status);
}

void GameManagerPlayerLayer::showReady(int uid) {
  // Does not look at isDealing_, so a mark can appear during a deal. A uid that the last
  // resetGameRoomData did not bind has no effect.
  if (auto found = readyNodeUidMap_.find(uid); found != readyNodeUidMap_.end()) found->second->show();
}

// ---- heads ----

void GameManagerPlayerLayer::initHeadNode() {
  for (int direction : getDirectionList()) getHeadNode(direction);
}

pf::Vec2 GameManagerPlayerLayer::getHeadNodeCenter(int direction) const {
  const HeadNodeRect rect = getHeadNodeRect(direction);
  // The rect starts at its lower-left corner: x 20, y 300 and a size of 90 by 90 give the centre
  // (65, 345).
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

GameManagerPlayerLayer::HeadNodeRect GameManagerPlayerLayer::getHeadNodeRect(int direction) const {
  return SeatManagerPlayerLayer::getHeadNodeRect(direction);
}

GameManagerPlayerLayer::HeadPtr GameManagerPlayerLayer::getHeadNode(int direction) {
  if (auto found = headNodeDirMap_.find(direction); found != headNodeDirMap_.end()) return found->second;
  HeadPtr head = newHeadNode();
  head->setScale(getHeadNodeRect(direction).scale);
  head->setPosition(getHeadNodeCenter(direction));
  // setIsShowVip only stores a flag, so it is set here, before resetHeadNode hands the head its
  // first player.
  head->setIsShowVip(isShowHeadVip());
  GameHeadNode* raw = head.get();
  // The listener belongs to the head, so it captures a raw pointer; a shared one would make the
  // head keep itself alive.
  head->setClickedListener([this, raw](VKButton&, bool) { headNodeDidClicked(*raw); });
  rootNode_->addChild(head, kHeadZ);
  headNodeDirMap_[direction] = head;
  return head;
}

void GameManagerPlayerLayer::headNodeDidClicked(GameHeadNode& head) {
  // A target that is gone or does not implement the callback makes the cast null, and the click is
  // dropped.
  if (auto target = std::dynamic_pointer_cast<GameManagerPlayerLayerCallback>(getTarget())) target->headNodeDidClicked(head);
}

void GameManagerPlayerLayer::resetHeadNode(const std::map<int, PlayerPtr>& playersByDirection) {
  // Walks the heads rather than the players, so a seat that has just been left gets a null player
  // and is cleared.
  for (const auto& [direction, head] : headNodeDirMap_) {
    const auto found = playersByDirection.find(direction);
    head->resetData(found == playersByDirection.end() ? nullptr : found->second);
  }
}

void GameManagerPlayerLayer::resetHeadNodeAction(const std::shared_ptr<SeatData>& seatData,
                                                 const HandsByDirection& hands, std::optional<int> status) {
  // The seat that has drawn or claimed and now has to discard; nobody during the void-suit choice.
  const std::optional<int> actor =
      seatData && status == kSeatPlaying ? seatData->getCurrentActionUid() : std::nullopt;
  for (const auto& [direction, head] : headNodeDirMap_) {
    const auto hand = hands.find(direction);
    // The actor is matched against the uid in the round's hands, not headNodeUidMap_. With actor 7
    // and a hand of uid 7 on the right, the right head breathes and the others stop; without an
    // actor all of them stop.
    if (actor && hand != hands.end() && hand->second->getUid() == *actor) {
      head->startBreathe();
    } else {
      head->stopBreathe();
    }
  }
}

// ---- ready marks ----

void GameManagerPlayerLayer::initReadyNode() {
  for (int direction : getDirectionList()) getReadyNode(direction);
}

GameManagerPlayerLayer::ReadyPtr GameManagerPlayerLayer::getReadyNode(int direction) {
  if (auto found = readyNodeDirMap_.find(direction); found != readyNodeDirMap_.end()) return found->second;
  ReadyPtr mark = newReadyNode();
  const HeadNodeRect rect = getHeadNodeRect(direction);
  // The mark sits on the side of the head that faces the table centre.
  const bool towardsRight = rect.x < static_cast<float>(displayTable.cx);
  // The anchor lets the mark grow away from the head. With the table centre at 640, a head at x
  // 20, 90 wide, gets its mark's left edge at 110; a head at x 1100 gets its mark's right edge at
  // 1100. The test uses the head's left edge, so a head centred on the table has its mark on the
  // right.
  mark->setAnchorPoint(pf::Vec2(towardsRight ? 0.f : 1.f, 0.5f));
  mark->setPosition(towardsRight ? rect.x + rect.width : rect.x, rect.y + rect.height / 2);
  mark->setScale(rect.scale);
  mark->hide();
  rootNode_->addChild(mark, kReadyZ);
  readyNodeDirMap_[direction] = mark;
  return mark;
}

void GameManagerPlayerLayer::resetReadyNode(const HandsByDirection& hands, std::optional<int> status) {
  for (const auto& [direction, mark] : readyNodeDirMap_) {
    const auto hand = hands.find(direction);
    // All three conditions are needed: once the status leaves kSeatInit the marks go, even for
    // hands still flagged ready.
    if (status == kSeatInit && hand != hands.end() && hand->second->getReady()) {
      mark->show();
    } else {
      mark->hide();
    }
  }
}

void GameManagerPlayerLayer::hideReadyNode() {
  for (const auto& [direction, mark] : readyNodeDirMap_) mark->hide();
}

// ---- chat ----

void GameManagerPlayerLayer::initChatCommonNode() {
  KitAtlas::addPlist(PlistResConfig::CHAT_PLIST);  // the bubbles' background
  for (int direction : getDirectionList()) getChatCommonNode(direction);
}

GameManagerPlayerLayer::ChatPlace GameManagerPlayerLayer::getChatCommonNodeCenter(int direction) const {
  const HeadNodeRect rect = getHeadNodeRect(direction);
  const float top = rect.y + rect.height;
  // Beside the head, on its side towards the table centre, hanging from the head's top edge.
  if (rect.x < static_cast<float>(displayTable.cx)) {
    // For a rect at (20, 300) of 90 by 90 the bubble's top-left corner lies at (110, 390). On the
    // other side the top-right corner lies on the head's own left edge, so position, anchor,
    // rotation and insets change together.
    return {{rect.x + rect.width, top}, {0, 1}, 90, rect.scale, pf::Rect(35, 20, 1, 1)};
  }
  return {{rect.x, top}, {1, 1}, 270, rect.scale, pf::Rect(5, 20, 1, 1)};
}

GameManagerPlayerLayer::ChatPtr GameManagerPlayerLayer::getChatCommonNode(int direction) {
  if (auto found = chatCommonNodeDirMap_.find(direction); found != chatCommonNodeDirMap_.end()) return found->second;
  const ChatPlace place = getChatCommonNodeCenter(direction);
  // This getter is public and can run without initChatCommonNode, so it loads the atlas itself
  // before the bubble is made.
  KitAtlas::addPlist(PlistResConfig::CHAT_PLIST);
  ChatPtr bubble = newChatCommonNode(place.capInsets, place.rotation);
  bubble->setAnchorPoint(place.anchor);
  bubble->setPosition(place.position);
  bubble->setScale(place.scale);
  chatLayer()->addChild(bubble, kChatZ);
  return chatCommonNodeDirMap_[direction] = bubble;
}

void GameManagerPlayerLayer::initChatFaceNode() {
  for (int direction : getDirectionList()) getChatFaceNode(direction);
}

// Places are measured from the table's edges, not from the heads: with cx 640 and bottom 0 the
// bottom face sits at (640, 180). The default case serves the left seat and would also take an
// unknown direction.
GameManagerPlayerLayer::NodePlace GameManagerPlayerLayer::getChatFaceNodeCenter(int direction) const {
  const auto left = static_cast<float>(displayTable.left), right = static_cast<float>(displayTable.right);
  const auto top = static_cast<float>(displayTable.top), bottom = static_cast<float>(displayTable.bottom);
  const auto cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
  switch (direction) {
    case kBottomIndex: return {{cx, bottom + 180}, 1};
    case kRightIndex: return {{right - 180, cy + 70}, 0.95f};
    case kTopIndex: return {{cx, top - 100}, 0.9f};
    default: return {{left + 180, cy + 70}, 0.95f};
  }
}

GameManagerPlayerLayer::FacePtr GameManagerPlayerLayer::getChatFaceNode(int direction) {
  if (auto found = chatFaceNodeDirMap_.find(direction); found != chatFaceNodeDirMap_.end()) return found->second;
  const NodePlace place = getChatFaceNodeCenter(direction);
  FacePtr face = newChatFaceNode();
  face->setPosition(place.center);
  face->setScale(place.scale);
  // Keeps an idle face node out of sight from the moment it is added.
  face->setVisible(false);
  chatLayer()->addChild(face, kChatZ);
  return chatFaceNodeDirMap_[direction] = face;
}

// Over the tiles: the overlay's top layer; the layer itself when it was built without one.
pf::Node* GameManagerPlayerLayer::chatLayer() {
  // The lock ends on return, so the raw pointer keeps nothing alive and is meant for immediate
  // use, as in the addChild calls above.
  if (auto top = params_.topLayer.lock()) return top.get();
  return this;
}

void GameManagerPlayerLayer::showChatWithData(int uid, const pf::Table& chatData) {
  const std::shared_ptr<ChatData> chat = ChatData::decode(chatData);
  if (!chat) return;
  if (chat->getType() == ChatData::kChat) showChatCommon(uid, *chat);
  else if (chat->getType() == ChatData::kFace) showChatFace(uid, *chat);
}

void GameManagerPlayerLayer::showChatCommon(int uid, const ChatData& chat) {
  const auto bubble = chatCommonNodeUidMap_.find(uid);
  if (bubble == chatCommonNodeUidMap_.end()) return;
  // The type check comes first because get<std::string>() throws on content that is not a string.
  bubble->second->playAnim(chat.getContent().is_string() ? chat.getContent().get<std::string>() : "");
  // Free text carries no phrase id and so no voice.
  if (const auto speaker = speakerUidMap_.find(uid); speaker != speakerUidMap_.end() && chat.getTagId() > 0) {
    speaker->second->speakCommon(chat.getTagId());
  }
}

void GameManagerPlayerLayer::showChatFace(int uid, const ChatData& chat) {
  const auto face = chatFaceNodeUidMap_.find(uid);
  const pf::Table* row = FaceConfig().get().find(chat.getTagId());
  if (face == chatFaceNodeUidMap_.end() || !row) return;
  // A row without its frame numbers plays 1 to 2.
  face->second->playAnim(row->value("anim", ""), row->value("first", 1), row->value("last", 2));
}

// ---- speakers ----

void GameManagerPlayerLayer::initSpeaker() {
  for (int direction : getDirectionList()) getSpeaker(direction);
}

GameManagerPlayerLayer::SpeakerPtr GameManagerPlayerLayer::getSpeaker(int direction) {
  // Speakers are not nodes: they have no place or parent, and the maps here hold them.
  if (auto found = speakerDirMap_.find(direction); found != speakerDirMap_.end()) return found->second;
  return speakerDirMap_[direction] = newSpeaker();
}

void GameManagerPlayerLayer::resetSpeaker(const std::map<int, PlayerPtr>& playersByDirection) {
  for (const auto& [direction, speaker] : speakerDirMap_) {
    const auto found = playersByDirection.find(direction);
    // An empty seat passes no sex, so the speaker does not keep the one of the player who left.
    speaker->setSex(found == playersByDirection.end() ? std::nullopt : std::optional<int>(found->second->getSex()));
  }
}

// ---- factory hooks ----

GameManagerPlayerLayer::HeadPtr GameManagerPlayerLayer::newHeadNode() { return GameHeadNode::create(); }

// As with the other hooks, an override must not return null: the getter uses the new node at once
// and keeps it for that direction.
GameManagerPlayerLayer::ReadyPtr GameManagerPlayerLayer::newReadyNode() { return GameReadyNode::create(); }

GameManagerPlayerLayer::ChatPtr GameManagerPlayerLayer::newChatCommonNode(const pf::Rect& capInsets, float rotation) {
  return ChatCommonNode::create(capInsets, rotation);
}

GameManagerPlayerLayer::FacePtr GameManagerPlayerLayer::newChatFaceNode() { return ChatFaceAnimateNode::create(); }

GameManagerPlayerLayer::SpeakerPtr GameManagerPlayerLayer::newSpeaker() { return std::make_shared<GameSpeaker>(); }

}  // namespace mj
