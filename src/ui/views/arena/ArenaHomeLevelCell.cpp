/*
 * Draws an arena level as four layered pictures, with the glow between the large icon and the
 * small one. The constructor puts in starting images, and reloadView swaps the frames of three
 * sprites in place; the glow stays the same.
 */
#include "ui/views/arena/ArenaHomeLevelCell.h"

#include "services/utils/NodeHelpers.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

namespace {

// Level 3's images stand until the first record arrives.
constexpr const char* kStartIcon = "#icon_arena_mjcxz_01.png";
constexpr const char* kStartSmallIcon = "#icon_arena_mjcxz_02.png";
constexpr const char* kStartTitleFrame = "#icon_arena_mjcxz_03.png";

void setFrameIfLoaded(pf::Sprite& sprite, const std::string& name) {
  // A name that is not in the frame cache leaves the present image standing.
  if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) sprite.setSpriteFrame(frame);
}

}  // namespace

ArenaHomeLevelCell::ArenaHomeLevelCell() {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Lets a fade of the cell carry over to its pictures.
  setCascadeOpacityEnabled(true);
  const pf::Vec2 centre(kWidth / 2, kHeight / 2);
  icon_ = pf::Sprite::create(kStartIcon);
  icon_->setPosition(centre);
  addChild(icon_, 1);
  auto glow = pf::Sprite::create(kGlowImage);
  glow->setPosition(centre);
  addChild(glow, 2);
  smallIcon_ = pf::Sprite::create(kStartSmallIcon);
  smallIcon_->setPosition(centre.x, centre.y + kSmallIconY);
  addChild(smallIcon_, 3);
  titleFrame_ = pf::Sprite::create(kStartTitleFrame);
  titleFrame_->setPosition(centre.x, centre.y + kTitleFrameY);
  addChild(titleFrame_, 4);
}

void ArenaHomeLevelCell::reloadView(const ArenaLevelData* data, bool gray) {
  if (!data) return;
  setFrameIfLoaded(*icon_, data->getIcon());
  setFrameIfLoaded(*smallIcon_, data->getSmallIcon());
  setFrameIfLoaded(*titleFrame_, data->getTitleFrame());
  // With gray false the present tint is kept, even one set by an earlier call.
  if (gray) NodeHelpers::setGray(*this, !data->isAchieve());
}

}  // namespace mj
