/*
 * Plays a throw from frame tables, one frame a tick. A node that hides its hand moves the tile by
 * the card table; any other moves the hand sprite and its adornments by theirs. setHandData loads
 * the tables of both modes, falling back to the default skin where a hand's picture file is
 * missing, and updateHand makes the sprites for the current mode. For a throw, setWillOutCardNode
 * places the tile, then playAnim shows the first frame and starts the timer that calls update
 * until the last frame, where the end callback runs.
 */
#include "ui/views/game/seat/HandNodeBase.h"

#include <algorithm>

#include "services/configs/PlatformConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/equip/EquipManager.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/AudioManager.h"
#include "services/utils/Log.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

// Used when a hand table gives no delay of its own.
constexpr float kDefaultInterval = 0.1f;
constexpr int kDefaultSkinId = 1;

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

std::string framePlace(const std::string& modeRoot, const std::string& part) {
  return modeRoot + "/" + part + "/frame_config";
}

bool atlasFound(const std::string& plist) { return pf::FileUtils::getInstance().isFileExist(plist); }

// A skin without a config row, or a row without a path, gives an empty root instead of failing
// here.
std::string rootOf(int skinId) {
  const pf::Table* row = gMgr().getEquipManager()->getHandConfig(skinId);
  return row ? row->value("path", std::string()) : std::string();
}

// Hand and card tables ship with every listed skin; one that is missing or bad is refused loudly.
FrameTablePtr loadRequired(const std::string& place, FrameTable::Kind kind) {
  auto table = FrameTable::load(place, kind);
  if (!table) {
    print_app("HandNodeBase: table refused: %s", table.error());
    return nullptr;
  }
  return table.value();
}

}  // namespace

// The hide flags come first, because setHandData reads them while it loads tables and makes
// sprites.
void HandNodeBase::ctor(const Options& options) {
  isHideHand_ = options.isHideHand;
  isHideCard_ = options.isHideCard;
  setHandData(options.id, options.adorns);
}

// The timer is not tied to the node and its callback captures this, so it must not outlive the
// node.
HandNodeBase::~HandNodeBase() { cancelTimer(); }

void HandNodeBase::cancelTimer() { timer_.cancel(); }

void HandNodeBase::onExitTransitionStart() { cancelTimer(); }

// Direction 1 in kHandMode2 gives "mode_2/right". A direction outside 0 to 3 takes the bottom
// side, and a mode other than kHandMode2 takes mode_1.
std::string HandNodeBase::getModeDirPath(int mode) const {
  static const char* const sides[] = {"bottom", "right", "top", "left"};
  const char* side = direction_ >= 0 && direction_ < 4 ? sides[direction_] : sides[0];
  return std::string(mode == kHandMode2 ? "mode_2" : "mode_1") + "/" + side;
}

void HandNodeBase::setHandData(std::optional<int> id, const std::optional<std::vector<int>>& adorns) {
  if (id != id_) {
    if (id_) printInfo("HandNodeBase:setHandData self.id_ = %d", *id_);
    // Must run before adorns_ is replaced, since it walks the old list to take down the old
    // sprites and tables.
    removeHand();
    id_ = id.value_or(kDefaultSkinId);
    adorns_ = adorns.value_or(std::vector<int>{});
    root_ = rootOf(*id_);
    defaultRoot_ = rootOf(kDefaultSkinId);
    for (int mode : {kHandMode1, kHandMode2}) setModeInfo(mode, modeRoot(root_, mode), modeRoot(defaultRoot_, mode));
    updateHand();
    return;
  }
  // The same adornments in another order are the same dress.
  const std::vector<int> given = adorns.value_or(std::vector<int>{});
  const bool same = given.size() == adorns_.size() &&
                    std::all_of(given.begin(), given.end(), [this](int a) {
                      return std::find(adorns_.begin(), adorns_.end(), a) != adorns_.end();
                    });
  if (same) return;
  setAdorns(given);
  // setAdorns only loads the tables of the new adornments; their sprites are made here.
  updateHand();
}

// One frame counter drives the hand and its adornments, so a table with another number of frames
// could not keep step and is refused. Without a hand table there is nothing to compare with, and
// the table passes.
bool HandNodeBase::matchesHand(int mode, const FrameTable& table, const std::string& place) const {
  const FrameTablePtr& hand = handConfig_[slot(mode)];
  if (!hand || hand->count() == table.count()) return true;
  print_app("HandNodeBase: table refused: %s.json: frames: %d records where the hand table has %d", place,
            table.count(), hand->count());
  return false;
}

// The hand table is loaded first because matchesHand measures the others against it. If its
// picture file is missing, the whole mode is loaded again from the fallback root, so hand and card
// tables come from the same skin; that second pass gets no fallback, which ends the recursion. A
// node that hides its hand skips the picture check and the adornments.
void HandNodeBase::setModeInfo(int mode, const std::string& root, const std::optional<std::string>& fallbackRoot) {
  const int s = slot(mode);
  handConfig_[s] = loadRequired(framePlace(root, "hand"), FrameTable::Kind::Hand);
  if (!handConfig_[s]) return;
  interval_ = handConfig_[s]->delay.value_or(kDefaultInterval);
  if (!isHideHand_) {
    if (!atlasFound(handConfig_[s]->plistName)) {
      // This mode is drawn from the default skin: its hand, card and adornment tables.
      if (fallbackRoot) setModeInfo(mode, *fallbackRoot, std::nullopt);
      return;
    }
    KitAtlas::addPlist(handConfig_[s]->plistName);
    for (int adorn : adorns_) setAdornData(mode, root, adorn, fallbackRoot);
  }
  const std::string cardPlace = framePlace(root, "card");
  FrameTablePtr card = loadRequired(cardPlace, FrameTable::Kind::Card);
  // Null here means setWillOutCardNode puts up no tile in this mode.
  cardConfig_[s] = card && matchesHand(mode, *card, cardPlace) ? card : nullptr;
}

// A missing picture file leads to one more try with the default skin, whose table is still
// measured against the hand table already chosen for the mode. On any other failure the adornment
// gets no table in this mode and the rest of the hand is unaffected.
void HandNodeBase::setAdornData(int mode, const std::string& root, int adornId,
                                const std::optional<std::string>& fallbackRoot) {
  const pf::Table* row = gMgr().getEquipManager()->getAdornConfig(adornId);
  if (!row) return;
  const std::string place = framePlace(root, row->value("name", std::string()));
  // A skin without this adornment's table simply does not draw it.
  if (!pf::FileUtils::getInstance().isFileExist(place + ".json")) return;
  auto table = FrameTable::load(place, FrameTable::Kind::Adorn);
  if (!table) {
    print_app("HandNodeBase: table refused: %s", table.error());
    return;
  }
  if (!matchesHand(mode, *table.value(), place)) return;
  if (!atlasFound(table.value()->plistName)) {
    if (fallbackRoot) setAdornData(mode, *fallbackRoot, adornId, std::nullopt);
    return;
  }
  KitAtlas::addPlist(table.value()->plistName);
  adornConfigs_[slot(mode)][adornId] = table.value();
}

void HandNodeBase::setAdorn(int adornId) {
  adorns_.push_back(adornId);
  for (int mode : {kHandMode1, kHandMode2})
    setAdornData(mode, modeRoot(root_, mode), adornId, modeRoot(defaultRoot_, mode));
}

void HandNodeBase::setAdorns(const std::vector<int>& adornIds) {
  while (!adorns_.empty()) removeAdorn(adorns_.back());
  for (int adorn : adornIds) setAdorn(adorn);
}

// Erases one list entry per call, so the loops in setAdorns and removeHand end even if an id is
// listed twice; the second pass simply finds no sprite or table left.
void HandNodeBase::removeAdorn(int adornId) {
  if (auto it = adornSprites_.find(adornId); it != adornSprites_.end()) {
    it->second->stopAllActions();
    it->second->removeFromParent();
    adornSprites_.erase(it);
  }
  for (auto& tables : adornConfigs_) tables.erase(adornId);
  if (auto it = std::find(adorns_.begin(), adorns_.end(), adornId); it != adorns_.end()) adorns_.erase(it);
}

void HandNodeBase::removeHand() {
  if (handSprite_) {
    handSprite_->stopAllActions();
    handSprite_->removeFromParent();
    handSprite_ = nullptr;
  }
  // The tile is a child of the holder and leaves with it, so both pointers are cleared together.
  // rootNode_ stays and is used again by updateHand.
  if (cardHolder_) {
    cardHolder_->stopAllActions();
    cardHolder_->removeFromParent();
    cardHolder_ = nullptr;
    cardNode_ = nullptr;
  }
  while (!adorns_.empty()) removeAdorn(adorns_.back());
  handConfig_ = {};
  cardConfig_ = {};
}

FrameTablePtr HandNodeBase::getAdornTable(int mode, int adornId) const {
  const auto& tables = adornConfigs_[slot(mode)];
  const auto it = tables.find(adornId);
  return it == tables.end() ? nullptr : it->second;
}

pf::SpritePtr HandNodeBase::getAdornSprite(int adornId) const {
  const auto it = adornSprites_.find(adornId);
  return it == adornSprites_.end() ? nullptr : it->second;
}

// Makes what is missing and reuses the rest, so it can run after each change of skin or
// adornments. The tile's holder lies at order 1, the hand at 2 and the adornments at 3, so the
// hand covers the tile. Without a hand table the node's size is zero.
void HandNodeBase::updateHand() {
  if (!rootNode_) {
    rootNode_ = pf::Node::create();
    addChild(rootNode_);
  }
  const FrameTablePtr& hand = handConfig_[slot(mode_)];
  if (hand) {
    if (!isHideHand_) {
      if (!handSprite_) {
        handSprite_ = pf::Sprite::create();
        rootNode_->addChild(handSprite_, 2);
      }
      setConfigFrame(*handSprite_, *hand);
      for (int adorn : adorns_) {
        auto& sprite = adornSprites_[adorn];
        if (!sprite) {
          sprite = pf::Sprite::create();
          rootNode_->addChild(sprite, 3);
        }
        if (FrameTablePtr table = getAdornTable(mode_, adorn)) setConfigFrame(*sprite, *table);
      }
    }
    if (!isHideCard_ && !cardHolder_) {
      cardHolder_ = pf::Node::create();
      rootNode_->addChild(cardHolder_, 1);
      setModeCardNode();
    }
  }
  const pf::Size size = hand ? pf::Size(hand->width, hand->height) : pf::Size();
  setContentSize(size);
  // With rootNode_ in the middle, the positions in the frame records count from the centre of the
  // picture.
  rootNode_->setPosition(size.width / 2, size.height / 2);
}

void HandNodeBase::applyRecord(pf::Node& node, const FrameRecord& record) {
  node.setScale(record.scale);
  node.setPosition(record.posX, record.posY);
  node.setRotation(record.rotation);
}

void HandNodeBase::showFrameOf(pf::Sprite& sprite, const FrameRecord& record) {
  // A picture missing from the loaded atlases leaves the sprite's picture as it was.
  if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(record.frameName)) sprite.setSpriteFrame(frame);
}

// Returns before touching the sprite if the first picture is not loaded, so the sprite keeps its
// old placement along with its old picture. The table needs at least one frame.
void HandNodeBase::setConfigFrame(pf::Sprite& sprite, const FrameTable& table) {
  KitAtlas::addPlist(table.plistName);
  const FrameRecord& first = table.frames.front();
  if (!pf::SpriteFrameCache::getInstance().getSpriteFrameByName(first.frameName)) return;
  showFrameOf(sprite, first);
  applyRecord(sprite, first);
}

// The previous tile is removed first, even when there is no holder or card table to show a new
// one.
void HandNodeBase::setWillOutCardNode(const CardNode& slotTile, const CardDataPtr& tile) {
  removeCard();
  const FrameTablePtr& card = cardConfig_[slot(mode_)];
  if (cardNode_ || !cardHolder_ || !card) return;
  // The tile in flight is stacked among the discard area's tiles as its slot is.
  setLocalZOrder(slotTile.getLocalZOrder());
  // update switches to this scale and to endState_ from endIdx on, so the tile comes to rest
  // looking as its slot does. A slot without a state leaves the first frame's state in use.
  endScale_ = slotTile.getScale();
  const FrameRecord& first = card->frames.front();
  endState_ = slotTile.getCardState().value_or(first.state);
  resetCardNode(first);
  cardNode_ = CardNode::create(tile, pf::Table{{"state", first.state}});
  cardHolder_->addChild(cardNode_);
}

void HandNodeBase::resetCardNode(const FrameRecord& record) {
  if (cardHolder_) applyRecord(*cardHolder_, record);
}

void HandNodeBase::setModeCardNode() {
  const FrameTablePtr& card = cardConfig_[slot(mode_)];
  if (cardHolder_ && card) resetCardNode(card->frames.front());
}

// The holder is kept for the next throw and put back to the first frame, as the last throw left it
// where it ended.
void HandNodeBase::removeCard() {
  if (cardNode_) {
    cardNode_->removeFromParent();
    cardNode_ = nullptr;
  }
  setModeCardNode();
}

pf::Vec2 HandNodeBase::getEndPos() const {
  const FrameTablePtr& card = cardConfig_[slot(mode_)];
  return card ? pf::Vec2(card->endX, card->endY) : pf::Vec2();
}

// The table that this node animates sets the length, counted from 1. With 12 frames, frame 1 is
// shown by the direct call below and the timer's ticks show 2 to 12.
void HandNodeBase::playAnim() {
  const FrameTablePtr& table = isHideHand_ ? cardConfig_[slot(mode_)] : handConfig_[slot(mode_)];
  if (table) {
    firstIdx_ = 1;
    lastIdx_ = table->count();
    curIdx_ = 1;
  }
  setVisible(true);
  // A throw while one plays starts over on the running timer.
  if (timer_.isActive()) return;
  update(0);
  // A one-frame throw ended in that first tick.
  if (curIdx_ != firstIdx_)
    // Keyed apart from the node, so pausing or cleaning the node leaves the throw running.
    timer_ = pf::Timer::schedule(scheduler(), [this](float dt) { update(dt); }, &timer_, interval_);
}

void HandNodeBase::update(float) {
  const int n = curIdx_;
  // Copied, not referenced as elsewhere, because fallingCallback_ may change the skin and so reset
  // cardConfig_ while r is still in use.
  const FrameTablePtr card = cardConfig_[slot(mode_)];
  if (isHideHand_ && card && n <= card->count()) {
    const FrameRecord& r = card->frames[n - 1];
    // The callback runs before the tile is placed; cardNode_ and cardHolder_ are tested after it,
    // so it may remove them.
    if (n == card->fallingIdx) {
      if (fallingCallback_) fallingCallback_(*this);
      gAudioMgr().playEffect(kDapaiSound + kAudioFileSuffix);
    }
    float scale = r.scale;
    if (cardNode_) {
      // With endIdx 10, ticks 1 to 9 take scale and state from the records and later ones take the
      // slot's; position and rotation come from the records throughout.
      const bool resting = n >= card->endIdx;
      scale = resting ? endScale_ : r.scale;
      cardNode_->setCardParams(pf::Table{{"state", resting ? endState_ : r.state}});
    }
    if (cardHolder_) {
      cardHolder_->setScale(scale);
      cardHolder_->setPosition(r.posX, r.posY);
      cardHolder_->setRotation(r.rotation);
    }
  }
  const FrameTablePtr hand = handConfig_[slot(mode_)];
  if (!isHideHand_ && hand && handSprite_ && n <= hand->count()) {
    const FrameRecord& r = hand->frames[n - 1];
    applyRecord(*handSprite_, r);
    showFrameOf(*handSprite_, r);
    for (int adorn : adorns_) {
      const auto sprite = getAdornSprite(adorn);
      const FrameTablePtr table = getAdornTable(mode_, adorn);
      // updateHand makes a sprite even for an adornment without a table in this mode, so having
      // one does not mean having the other.
      if (!sprite || !table || n > table->count()) continue;
      applyRecord(*sprite, table->frames[n - 1]);
      showFrameOf(*sprite, table->frames[n - 1]);
    }
  }
  curIdx_ = n + 1;
  if (curIdx_ > lastIdx_) {
    // playAnim compares curIdx_ with firstIdx_ after its direct call; this rewind tells it that a
    // one-frame throw is over and needs no timer.
    curIdx_ = firstIdx_;
    if (endCallback_) endCallback_(*this);
    cancelTimer();
  }
}

}  // namespace mj
