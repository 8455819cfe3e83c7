/*
 * Builds the private table's overlay pieces around the seats and redraws the heads and ready marks
 * from private player records. Layout places the onlookers bar, lets the base lay out its heads,
 * then hangs tips, heart animations and the speech button on the head rectangles. Tips and
 * animations are kept by direction, so an update for a direction without one does nothing. The
 * desk records are the shared state: resetPrivatePlayerData replaces them, and the ready marks are
 * read from them again later. Taps on the speech button and the bar go out through the layer's
 * target.
 */
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "table/games/gamePrivate/PrivateManager.h"

namespace mj {

namespace {

// Among these pieces the bar and the speech button lie lowest, the tips above them and the heart
// animations on top.
constexpr int kWatchZ = 3;
constexpr int kTipZ = 4;
constexpr int kHeartZ = 5;
constexpr int kSpeechZ = 3;
constexpr float kSpeechLeftOfHead = 90;  // from the own head's centre
constexpr float kTipGap = 6;
constexpr float kTipDip = 10;
constexpr float kHeartAbove = 36;
const pf::Vec2 kWatchPlace{10, 330};

}  // namespace

PrivatePlayerManagerLayerPtr PrivatePlayerManagerLayer::create(const Params& params) {
  auto layer = LayerBase::create<PrivatePlayerManagerLayer>(params);
  // Layout is a second step because initWatchNode calls shared_from_this, which works only once a
  // shared pointer owns the layer, so not in the constructor.
  layer->initLayout(params);
  return layer;
}

std::vector<int> PrivatePlayerManagerLayer::getPrivateDirectionList() const {
  auto directions = getDirectionList();
  // A two-player table has no onlookers' direction and hence no tip for it, though the bar itself
  // is still created.
  if (getPlayerCount() != 2) directions.push_back(kWatchIndex);
  return directions;
}

void PrivatePlayerManagerLayer::initLayout(const Params& params) {
  // The bar first, so that the heads and their marks draw over it.
  initWatchNode();
  GameManagerPlayerLayer::initLayout(params);
  initSpeechTipNodes();
  initHeartCostAnimNodes();
  initSpeechNode();
}

// Heads made here are what lets the cast in getPrivateHeadNode succeed.
GameManagerPlayerLayer::HeadPtr PrivatePlayerManagerLayer::newHeadNode() { return PrivateGameHeadNode::create(); }

void PrivatePlayerManagerLayer::initWatchNode() {
  watchNode_ = PrivateWatchNode::create();
  watchNode_->setPosition(kWatchPlace);
  watchNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  addChild(watchNode_, kWatchZ);
}

void PrivatePlayerManagerLayer::initSpeechTipNodes() {
  const float centre = static_cast<float>(displayTable.cx);
  for (int direction : getPrivateDirectionList()) {
    if (direction == kWatchIndex) {
      // The onlookers have no head rectangle to measure, so this tip is placed from the bar and
      // hidden after the loop.
      auto tip = SpeechTipNode::create(true);
      addChild(tip, kTipZ);
      speechTipNodes_[direction] = tip;
      continue;
    }
    // A tip stands on the side of the head that faces the table centre, rather than beside the
    // ready mark: the mark takes the middle of that side and is wider than the room beside it, so
    // the tip rests on the head's top edge, its lower edge dipping a little over it.
    const HeadNodeRect rect = getHeadNodeRect(direction);
    // With the table centre at 640, a head at x 20 and 100 wide has its middle at 70 and counts as
    // left, so its tip goes to x 126. A head at x 1160 counts as right and its tip goes to x 1154.
    const bool isLeft = rect.x + rect.width / 2 < centre;
    auto tip = SpeechTipNode::create(isLeft);
    tip->setPosition(isLeft ? rect.x + rect.width + kTipGap : rect.x - kTipGap,
                     rect.y + rect.height + tip->getContentSize().height / 2 - kTipDip);
    tip->setVisible(false);
    addChild(tip, kTipZ);
    speechTipNodes_[direction] = tip;
  }
  placeWatchSpeechTip();
  if (auto tip = getSpeechTipNode(kWatchIndex)) tip->setVisible(false);
}

void PrivatePlayerManagerLayer::placeWatchSpeechTip() {
  auto tip = getSpeechTipNode(kWatchIndex);
  if (!tip) return;
  // The bar's size is read on every call rather than stored, so the tip follows the bar's current
  // end.
  const pf::Size bar = watchNode_->getBgContentSize();
  tip->setPosition(watchNode_->getPositionX() + bar.width + kTipGap, watchNode_->getPositionY() + bar.height / 2);
}

void PrivatePlayerManagerLayer::initHeartCostAnimNodes() {
  for (int direction : getDirectionList()) {
    const HeadNodeRect rect = getHeadNodeRect(direction);
    auto anim = HeartCostAnimNode::create();
    // Centred over the head, 36 above its top edge.
    anim->setPosition(rect.x + rect.width / 2, rect.y + rect.height + kHeartAbove);
    addChild(anim, kHeartZ);
    heartCostAnimNodes_[direction] = anim;
  }
}

void PrivatePlayerManagerLayer::initSpeechNode() {
  speechNode_ = SpeechNode::create();
  speechNode_->addTouchListener();
  const HeadNodeRect own = getHeadNodeRect(kBottomIndex);
  speechNode_->setPosition(own.x + own.width / 2 - kSpeechLeftOfHead, own.y + own.height / 2);
  speechNode_->setClickedListener([this](SpeechNode& button, const std::string& phase) {
    // The target is looked up at each click, so one set after creation is found too; a target of
    // another type hears nothing.
    if (auto target = target_.as<PrivatePlayerManagerLayerTarget>()) target->onSpeechOnClicked(button, phase);
  });
  addChild(speechNode_, kSpeechZ);
}

SpeechTipNodePtr PrivatePlayerManagerLayer::getSpeechTipNode(int direction) const {
  // A plain find leaves the map unchanged for an unknown direction, where operator[] would insert
  // an empty entry.
  const auto found = speechTipNodes_.find(direction);
  return found == speechTipNodes_.end() ? nullptr : found->second;
}

HeartCostAnimNodePtr PrivatePlayerManagerLayer::getHeartCostAnimNode(int direction) const {
  const auto found = heartCostAnimNodes_.find(direction);
  return found == heartCostAnimNodes_.end() ? nullptr : found->second;
}

PrivateGameHeadNodePtr PrivatePlayerManagerLayer::getPrivateHeadNode(int direction) {
  // Null when the head is missing or is not a private one, so callers check the result.
  return std::dynamic_pointer_cast<PrivateGameHeadNode>(getHeadNode(direction));
}

// ---- seats ----

void PrivatePlayerManagerLayer::resetPrivatePlayerData(const Records& deskPlayers) {
  // Kept beyond this call because resetPrivateReadyNode and showReady search these records later.
  deskPlayers_ = deskPlayers;
  for (int direction : getDirectionList()) {
    PrivatePlayerDataPtr shown;
    for (const auto& record : deskPlayers_) {
      // Null records are skipped, and if two records share a direction the later one wins.
      // Visibility is not asked here, unlike for the ready marks.
      if (record && record->getDirection() == direction) shown = record;
    }
    if (auto head = getPrivateHeadNode(direction)) head->resetData(shown);
  }
  resetPrivateReadyNode();
}

void PrivatePlayerManagerLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) {
  // The base goes first, so that the private records have the last word on the heads.
  GameManagerPlayerLayer::resetGameRoomData(gameRoomData);
  // The room record's players carry no private marks: the private manager's seats draw the heads.
  resetPrivatePlayerData(gMgr().getPrivateManager()->getSeatPlayers());
}

void PrivatePlayerManagerLayer::resetSeatData(const std::shared_ptr<SeatData>& seatData) {
  GameManagerPlayerLayer::resetSeatData(seatData);
  // During dealing the marks stay as the base left them.
  if (!getIsDealing()) resetPrivateReadyNode();
}

void PrivatePlayerManagerLayer::resetPrivateReadyNode() {
  for (int direction : getDirectionList()) {
    bool ready = false;
    for (const auto& record : deskPlayers_) {
      // A seat without a visible record keeps ready at false, so its mark is hidden rather than
      // left from an earlier player.
      if (record && record->getVisible() && record->getDirection() == direction) ready = record->getReady();
    }
    auto mark = getReadyNode(direction);
    if (ready) {
      mark->show();
    } else {
      mark->hide();
    }
  }
}

void PrivatePlayerManagerLayer::showReady(int uid) {
  for (const auto& record : deskPlayers_) {
    if (record && record->getVisible() && record->getUid() == uid) {
      // Only the mark changes, not the record: the next resetPrivateReadyNode follows the record's
      // own ready value again.
      getReadyNode(record->getDirection())->show();
      return;
    }
  }
  GameManagerPlayerLayer::showReady(uid);
}

// ---- overlay pieces ----

void PrivatePlayerManagerLayer::updateSpeechTipNode(int direction, bool show, int seconds) {
  auto tip = getSpeechTipNode(direction);
  if (!tip) return;
  // The bar may have changed since the tip was last placed, so the place is worked out anew before
  // the tip is shown.
  if (direction == kWatchIndex) placeWatchSpeechTip();
  if (show) tip->updateLayout(seconds);
  tip->setVisible(show);
}

void PrivatePlayerManagerLayer::updateHeartCostAnimNode(int direction, long long amount) {
  if (auto anim = getHeartCostAnimNode(direction)) anim->playAnim(amount);
}

void PrivatePlayerManagerLayer::updateSpeechNode(const std::optional<pf::Table>& data) { speechNode_->resetData(data); }

bool PrivatePlayerManagerLayer::addPrivateWatchNode(const PrivatePlayerDataPtr& player, int countInRoom) {
  // The count is set even when no head is added, since people in the room and heads on the bar are
  // separate matters.
  watchNode_->setNum(countInRoom);
  return watchNode_->addHeadNode(player);
}

bool PrivatePlayerManagerLayer::removePrivateWatchNode(std::optional<int> uid, int countInRoom) {
  watchNode_->setNum(countInRoom);
  return watchNode_->removeHeadNode(uid);
}

void PrivatePlayerManagerLayer::roomPlayerInfoOnClicked() {
  if (auto target = target_.as<PrivatePlayerManagerLayerTarget>()) target->roomPlayerInfoOnClicked();
}

}  // namespace mj
