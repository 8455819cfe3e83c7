// The table overlay's nodes over the seats: the ready flags, the action words, the title and
// running-settlement animations and the speakers, one of each per side, made on first use.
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

// Stacking inside the overlay and the seat layers.
constexpr int kActionHolderZ = 9, kActionNodeZ = 3;
// The title and settlement holders are added to this layer, while the word holder goes onto
// rootNode_, so the holder values here are not compared with kActionHolderZ directly.
constexpr int kTitleHolderZ = 1, kTitleNodeZ = 4;
constexpr int kSettleHolderZ = 1, kSettleNodeZ = 1;
constexpr int kTingFlagZ = 3;
// Negative, so that the burst is drawn behind the word node it is added to.
constexpr int kBurstZ = -1;

// The ready flags' pictures; the table screen keeps the atlas while it shows.
constexpr const char* kTingFlagAtlas = "texture/table_tingpai.plist";

// Ready-flag fly-in: five turns, a pause, then the flight to its place.
constexpr float kTingSpinTime = 0.5f, kTingSpinDegrees = 1800, kTingPause = 0.05f, kTingFlightTime = 0.1f;

// Kept as floats because the placement tables below use them in brace initialisers, where a
// narrowing conversion would not compile.
const float cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
const float left = static_cast<float>(displayTable.left), right = static_cast<float>(displayTable.right);
const float bottom = static_cast<float>(displayTable.bottom), top = static_cast<float>(displayTable.top);


// The point of a node that its side's title placement names, as a fraction of its size.
pf::Vec2 titleEdge(int direction) {
  // Pairs with getTitleAnimateNodeCenter: the edge named here is the one that faces the head box,
  // so the title extends away from the head. A side added to one switch needs its row in the
  // other.
  switch (direction) {
    case kBottomIndex: return {0, 0.5f};   // left middle
    case kRightIndex: return {0.5f, 0};    // bottom middle
    case kTopIndex: return {1, 0.5f};      // right middle
    default: return {0.5f, 1};             // top middle
  }
}

}  // namespace

// ---- ready flags ----

void SeatManagerPlayerLayer::playTingFlagNodeAnimate(int uid) {
  // Takes the side's existing flag out of its layer, flies it over the seats in this overlay and
  // hands it back on landing. A uid with no flag, or a flag with no recorded placement, leaves
  // everything as it was.
  const auto found = tingFlagNodeUidMap_.find(uid);
  if (found == tingFlagNodeUidMap_.end()) return;
  const pf::NodePtr flag = found->second;  // holds the flag while it changes parents
  const auto place = tingFlagPlaces_.find(flag.get());
  if (place == tingFlagPlaces_.end()) return;
  const TingFlagPlace row = place->second;
  // An earlier flight must end here, or its landing step would move the flag to the other parent
  // in the middle of the new one.
  flag->stopAllActions();
  // False keeps the node's state, since the flag is only changing parents and will be used again.
  flag->removeFromParent(false);
  addChild(flag);
  flag->setScale(row.startScale);
  flag->setPosition(row.start);
  flag->setRotation(0);
  // The flag owns the action and the action owns the callback, so a strong pointer captured here
  // would keep the flag alive through itself. The landing layer is held weakly too, as it may be
  // gone before the flight ends.
  std::weak_ptr<pf::Node> weakFlag = flag;
  const pf::NodePtr bottom = getBottomLayer();
  // Without a bottom layer the flag lands in this overlay, the same fallback getTingFlagNode uses
  // when it first adds the flag.
  std::weak_ptr<pf::Node> weakBottom = bottom ? bottom : shared_from_this();
  // Show comes first because flags are built hidden. The whole run lasts 0.5 + 0.05 + 0.1 = 0.65
  // seconds, with the move and the scaling sharing the last 0.1.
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
        // The position is carried over unconverted, so the overlay and the bottom layer have to
        // share one coordinate space. The local pointer keeps the flag alive between the two
        // parents.
        landed->removeFromParent(false);
        seatBottom->addChild(landed, kTingFlagZ);
      }),
  }));
}

// The atlas has to be loaded before the loop, as the flags are created from its frame names.
// Clearing the side map makes getTingFlagNode build new flags instead of returning the old ones;
// until the uid map is filled again, playTingFlagNodeAnimate does nothing.
void SeatManagerPlayerLayer::initTingFlagNode() {
  KitAtlas::addPlist(kTingFlagAtlas);
  tingFlagNodeDirMap_.clear();
  tingFlagNodeUidMap_.clear();
  for (int direction : getDirectionList()) getTingFlagNode(direction);
}

// Each row gives the flight's start and start scale, the resting place and scale, the picture, and
// whether it is mirrored. The bottom flag, for instance, starts 22 below the centre at 0.58 and
// settles 135 below it at full size. The right and left sides share one picture, flipped for the
// left.
SeatManagerPlayerLayer::TingFlagPlace SeatManagerPlayerLayer::getTingFlagNodeCenter(int direction) const {
  switch (direction) {
    case kBottomIndex: return {{cx, cy - 22}, 0.58f, {cx, cy - 135}, 1, "table_tingpai_big.png", false};
    case kRightIndex: return {{cx + 85, cy + 60}, 0.5f, {cx + 250, cy + 60}, 0.9f, "table_tingpai_2.png", false};
    case kTopIndex: return {{cx, cy + 125}, 0.48f, {cx, cy + 200}, 0.8f, "table_tingpai_big.png", false};
    default: return {{cx - 85, cy + 60}, 0.5f, {cx - 250, cy + 60}, 0.9f, "table_tingpai_2.png", true};
  }
}

// Returns the side's flag, building it on the first call. A failed build is not stored, so the map
// holds no null flags and the next call tries again.
pf::NodePtr SeatManagerPlayerLayer::getTingFlagNode(int direction) {
  if (auto found = tingFlagNodeDirMap_.find(direction); found != tingFlagNodeDirMap_.end()) return found->second;
  const TingFlagPlace row = getTingFlagNodeCenter(direction);
  auto flag = newTingFlagNode(pf::Table{{"frameName", row.frameName}});
  if (!flag) return nullptr;
  // Stays hidden until resetTingFlagNode finds a ready hand or the fly-in shows it.
  flag->setVisible(false);
  // The factory hands back a plain node, so the flip is applied only when that node really is a
  // sprite.
  if (auto sprite = std::dynamic_pointer_cast<pf::Sprite>(flag)) sprite->setFlippedX(row.mirrored);
  flag->setScale(row.scale);
  flag->setAnchorPoint({0.5f, 0.5f});
  flag->setPosition(row.place);
  const pf::NodePtr bottom = getBottomLayer();
  (bottom ? bottom.get() : this)->addChild(flag, kTingFlagZ);
  tingFlagNodeDirMap_[direction] = flag;
  // Keyed by the node itself, which lets playTingFlagNodeAnimate get from a uid's flag to its
  // placement without knowing the side.
  tingFlagPlaces_[flag.get()] = row;
  return flag;
}

void SeatManagerPlayerLayer::resetTingFlagNode(const SeatDataPtr& /*seatData*/,
                                               const std::map<int, std::shared_ptr<SeatPlayerCardsData>>& handsByDirection,
                                               std::optional<int> status) {
  // While the ready word is showing, a refresh must leave the flags alone, or it would reveal or
  // hide one ahead of its animation.
  if (isShowingTingWord_) return;
  // An absent status never equals kSeatPlaying, so it hides every flag just as a seat that is not
  // playing does.
  const bool playing = status == kSeatPlaying;
  for (const auto& [direction, flag] : tingFlagNodeDirMap_) {
    const auto hand = handsByDirection.find(direction);
    // A side with no entry, a null hand or a hand that is not ready gets its flag hidden, so flags
    // left from an earlier state are cleared too.
    flag->setVisible(playing && hand != handsByDirection.end() && hand->second && hand->second->getTing());
  }
}

// Unlike resetTingFlagNode this does not look at isShowingTingWord_, so it hides the flags even
// while the word shows.
void SeatManagerPlayerLayer::hideTingFlagNode() {
  for (const auto& [direction, flag] : tingFlagNodeDirMap_) flag->setVisible(false);
}

// ---- word nodes ----

void SeatManagerPlayerLayer::initActionAnimateNode() {
  // The holder must exist before the loop, because getActionAnimateNode adds to it without
  // checking. The uid map is left empty, and playWord returns false for a player until it has an
  // entry.
  actionAnimateNodeDirMap_.clear();
  actionAnimateNodeUidMap_.clear();
  actionAnimateHolder_ = pf::Node::create();
  rootNode_->addChild(actionAnimateHolder_, kActionHolderZ);
  for (int direction : getDirectionList()) getActionAnimateNode(direction);
}

// The bottom and top words are measured from the screen's edges, the side ones from its centre,
// 300 out and 60 up.
SeatManagerPlayerLayer::NodePlace SeatManagerPlayerLayer::getActionAnimateNodeCenter(int direction) const {
  switch (direction) {
    case kBottomIndex: return {{cx, bottom + 200}, 1};
    case kRightIndex: return {{cx + 300, cy + 60}, 0.9f};
    case kTopIndex: return {{cx, top - 120}, 0.8f};
    default: return {{cx - 300, cy + 60}, 0.9f};
  }
}

// Call it only after initActionAnimateNode has made the holder. Nodes are kept per side, and a
// null from the factory is returned but not stored.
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

// Plays the word on the player's node and passes on whether it started. With no node for the uid
// it returns false without making the burst or calling done, so the caller has to carry on by
// itself.
bool SeatManagerPlayerLayer::playWord(int uid, const std::string& word, const BurstFactory& burst,
                                      std::function<void()> done) {
  const auto found = actionAnimateNodeUidMap_.find(uid);
  if (found == actionAnimateNodeUidMap_.end() || !found->second) return false;
  const ActionNodePtr& node = found->second;
  if (burst) {
    // Both the factory and the burst it returns may be empty; the word then plays without a
    // backdrop.
    if (auto behind = burst()) {
      const pf::Size size = node->getContentSize();
      // Child positions count from the node's lower left corner, so half the size is its middle.
      behind->setPosition(size.width / 2, size.height / 2);
      node->addChild(behind, kBurstZ);
    }
  }
  return node->playAnimWithCCS(word, std::move(done));
}

// ---- title nodes ----

void SeatManagerPlayerLayer::initTitleAnimateNode() {
  // As with the words, the holder is made anew before the loop, since getTitleAnimateNode relies
  // on it.
  titleAnimateNodeDirMap_.clear();
  titleAnimateNodeUidMap_.clear();
  titleAnimateHolder_ = pf::Node::create();
  addChild(titleAnimateHolder_, kTitleHolderZ);
  for (int direction : getDirectionList()) getTitleAnimateNode(direction);
}

// Gives the square a player's head takes up, as its lower left corner, size and scale. The bottom
// side has its centre at left + 225, bottom + 180 and a side of 90, so its corner is at left +
// 180, bottom + 135.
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

// Worked out once per side and then shared by all instances, which holds because the result
// depends on nothing but the direction and the constants above. The bottom title gets x = left +
// 180 + 90 = left + 270 and y = bottom + 180, the right middle of the head box.
SeatManagerPlayerLayer::NodePlace SeatManagerPlayerLayer::getTitleAnimateNodeCenter(int direction) const {
  static std::map<int, NodePlace> placed;
  if (auto found = placed.find(direction); found != placed.end()) return found->second;
  const HeadNodeRect box = getHeadNodeRect(direction);
  NodePlace place;
  switch (direction) {
    case kBottomIndex: place = {{box.x + box.width, box.y + box.height / 2}, 0.74f}; break;
    case kRightIndex: place = {{box.x + box.width / 2, box.y + box.height}, 0.7f}; break;
    case kTopIndex: place = {{box.x, box.y + box.height / 2}, 0.6f}; break;
    // The gap under the head shrinks with it: 20 * 0.85 = 17 below the box.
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
  // Shifts the anchor so that the chosen edge point lands on place.center. With a centred anchor,
  // a width of 200 and the bottom side's scale of 0.74, the shift is (0.5 - 0) * 200 * 0.74 = 74
  // to the right, which puts the left edge on the point. The size is unscaled, hence the factor.
  node->setPosition(place.center.x + (anchor.x - edge.x) * size.width * place.scale,
                    place.center.y + (anchor.y - edge.y) * size.height * place.scale);
  titleAnimateHolder_->addChild(node, kTitleNodeZ);
  titleAnimateNodeDirMap_[direction] = node;
  return node;
}

void SeatManagerPlayerLayer::showPlayerTitleAnimate(const PlayerList& players) {
  for (const auto& player : players) {
    // A title of zero or below means there is nothing to play for this player.
    if (!player || player->getNewtitle() <= 0) continue;
    // The lookup goes by uid, so the uid map must be filled before this call; a missing node is
    // logged and the remaining players still get theirs.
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
  // Starts over with empty maps and a new holder, then asks for each side's node.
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

// The factory in this file returns null, and in that case nothing is stored or added and the
// caller gets null, so callers must check the result.
pf::NodePtr SeatManagerPlayerLayer::getRealTimeSettleAnimateNode(int direction) {
  if (auto found = realTimeSettleAnimateNodeDirMap_.find(direction); found != realTimeSettleAnimateNodeDirMap_.end()) {
    return found->second;
  }
  auto node = newRealTimeSettleAnimateNode(pf::Table{{"direction", direction}});
  if (!node) return nullptr;
  const NodePlace place = getRealTimeSettleAnimateNodeCenter(direction);
  node->setScale(place.scale);
  node->setPosition(place.center);
  // Makes the holder on demand, so unlike the word and title getters this one also works before
  // its init method has run.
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
  // Speakers are plain objects with no parent node, so the maps here are what this code keeps them
  // by.
  speakerDirMap_.clear();
  speakerUidMap_.clear();
  for (int direction : getDirectionList()) getSpeaker(direction);
}

SeatManagerPlayerLayer::SpeakerPtr SeatManagerPlayerLayer::getSpeaker(int direction) {
  if (auto found = speakerDirMap_.find(direction); found != speakerDirMap_.end()) return found->second;
  auto speaker = newSpeaker();
  // Only real speakers are stored, which is why resetSpeaker can use the entries without a null
  // check.
  if (speaker) speakerDirMap_[direction] = speaker;
  return speaker;
}

void SeatManagerPlayerLayer::resetSpeaker(const std::map<int, std::shared_ptr<SeatPlayerData>>& playersByDirection) {
  for (const auto& [direction, speaker] : speakerDirMap_) {
    const auto player = playersByDirection.find(direction);
    // A side with no player is given an empty value, so it does not keep the sex of whoever sat
    // there before. The optional is spelled out because an int and nullopt have no common type for
    // the conditional.
    speaker->setSex(player != playersByDirection.end() && player->second ? std::optional<int>(player->second->getSex())
                                                                          : std::nullopt);
  }
}

// ---- factories ----

pf::NodePtr SeatManagerPlayerLayer::newTingFlagNode(const pf::Table& params) {
  // Anything but an object with a non-empty string under frameName yields null, which
  // getTingFlagNode passes on to its caller.
  if (!params.is_object()) return nullptr;
  const auto name = params.find("frameName");
  if (name == params.end() || !name->is_string() || name->get<std::string>().empty()) return nullptr;
  return pf::Sprite::createWithSpriteFrameName(name->get<std::string>());
}

// The side's direction is passed in by the getter but not used here: the nodes are built alike and
// the getter sets place and scale.
SeatManagerPlayerLayer::ActionNodePtr SeatManagerPlayerLayer::newActionAnimateNode(const pf::Table& /*params*/) {
  return SeatActionAnimateNode::create();
}

SeatManagerPlayerLayer::TitleNodePtr SeatManagerPlayerLayer::newTitleAnimateNode(const pf::Table& /*params*/) {
  return NodeBase::create<SeatTitleAnimateNode>();
}

SeatManagerPlayerLayer::SpeakerPtr SeatManagerPlayerLayer::newSpeaker() { return std::make_shared<GameSpeaker>(); }

pf::NodePtr SeatManagerPlayerLayer::newRealTimeSettleAnimateNode(const pf::Table& /*params*/) { return nullptr; }

}  // namespace mj
