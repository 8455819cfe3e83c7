/*
 * Supplies the frame of a result banner: a transparent blocking layer, helpers for atlases, sounds
 * and pictures, and one common ending. A subclass overrides play, builds its pictures with
 * addPiece and ends through finishAfterHold; the base play has no animation and finishes at once.
 */
#include "ui/views/game/settle/SeatEndAlertLayerBase.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/AudioManager.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/files/FileUtils.h"

namespace mj {

void SeatEndAlertLayerBase::initLayout() {
  addBlockLayer(ConfigColor{0, 0, 0, 0});
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
}

void SeatEndAlertLayerBase::play() { finish(); }

// With a callback target the banner only reports and does not remove itself; the removal below is
// for a banner without one.
void SeatEndAlertLayerBase::finish() {
  if (auto target = target_.as<SeatEndAlertLayerCallback>()) {
    target->settleEndAnimateDidFinished(*this);
    return;
  }
  removeFromParent();
}

void SeatEndAlertLayerBase::close(pf::Node* /*sender*/) { finish(); }

pf::Vec2 SeatEndAlertLayerBase::centre() {
  return {static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy)};
}

// Stops at the first missing atlas; an empty list counts as found.
bool SeatEndAlertLayerBase::atlasesFound(std::initializer_list<const char*> plists) {
  for (const char* plist : plists) {
    if (!pf::FileUtils::getInstance().isFileExist(plist)) return false;
  }
  return true;
}

void SeatEndAlertLayerBase::loadAtlas(const std::string& plist) {
  KitAtlas::addPlist(plist);  // the running screen keeps it; without one (tools, the banner alone) it loads directly
}

void SeatEndAlertLayerBase::playSound(const std::string& name) { gAudioMgr().playEffect(name + kAudioFileSuffix); }

pf::SpritePtr SeatEndAlertLayerBase::addPiece(const Piece& piece) {
  auto sprite = pf::Sprite::create(piece.image);
  sprite->setPosition(piece.position);
  sprite->setVisible(piece.visible);
  sprite->setOpacity(piece.opacity);
  sprite->setScaleX(piece.scaleX);
  sprite->setScaleY(piece.scaleY);
  if (piece.additive) sprite->setBlendMode(pf::BlendMode::Additive);
  // The turn starts at once, even for a piece that is still invisible.
  if (piece.turning) sprite->runAction(pf::RotateTo::create(kTurnTime, kTurnDegrees));
  addChild(sprite, piece.z);
  return sprite;
}

void SeatEndAlertLayerBase::finishAfterHold() {
  // The delay runs on the banner, which is why the callback can use this.
  NodeHelpers::performWithDelay(*this, [this] { finish(); }, kHoldTime);
}

}  // namespace mj
