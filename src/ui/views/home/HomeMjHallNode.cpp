/*
 * Draws the face of a hall button and runs its glow and flag. Construction loads the atlases,
 * takes the node's size from the face picture and then adds the player count and particles, which
 * are laid out from that size. The glow is one repeating action on the node that starts the line,
 * the sweep and the star flashes at set times, each as a short action on its own child. The star
 * belongs to the flag but is flashed by the glow, so the two features share it and both cope with
 * its absence.
 */
#include "ui/views/home/HomeMjHallNode.h"

#include "ui/uikit/KitAtlas.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/NumberFunctions.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ParticleSystem.h"

namespace mj {

namespace {

constexpr const char* kLineImage = "image/home/home_mode_btn_line_grow.png";
constexpr const char* kLineMask = "image/home/home_mask_btn_xlch.png";
constexpr const char* kSweepImage = "#home_btn_xlch_grow.png";
// Only stencil pixels more opaque than this let the glow through, so it follows the picture's
// outline and not its rectangle.
constexpr float kMaskThreshold = 0.5f;
constexpr std::uint8_t kSweepOpacity = 220;
constexpr float kStarFirstFlash = 0.08f;
// Counted from the start of the sweep; it must stay below kSweepTime plus kRestTime, or the
// cycle's last wait turns negative.
constexpr float kStarSecondFlash = 0.8f;
// Above the face and the particles: the count, the glow, then the flag with its star.
constexpr int kParticleZ = 1;
constexpr int kCountZ = 2;
constexpr int kGlowZ = 3;
constexpr int kFlagZ = 4;

}  // namespace

// The explicit std::string is needed: a plain const char* converts to bool before it converts to a
// string, so the call would choose this same constructor and delegate to itself.
HomeMjHallNode::HomeMjHallNode(const HallData& info, bool big) : HomeMjHallNode(info, std::string(big ? kBigFace : "")) {}

HomeMjHallNode::HomeMjHallNode(const HallData& info, const std::string& bigBg)
    : hallId_(info.getId()), big_(!bigBg.empty()) {
  // Both atlases must be loaded before build, which creates the face from a "#" frame name and
  // sets a first count from the digit images.
  KitAtlas::addPlist("texture/home.plist");
  KitAtlas::addPlist("texture/player_count_num.plist");
  build(info, big_ ? bigBg : "#" + info.getBtnBg());
}

bool HomeMjHallNode::isAppStore() { return gAppMiddleMgr().app_isAppStore(); }

void HomeMjHallNode::build(const HallData& info, const std::string& face) {
  // Kept because playHotHallAnim later uses the same picture as the mask of the sweep.
  faceName_ = face;
  auto picture = pf::Sprite::create(face);
  const pf::Size size = picture->getContentSize();
  // The size must be set before the count and particles are added, since both read it from the
  // node.
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  picture->setPosition(size.width / 2, size.height / 2);
  addChild(picture);
  if (!isAppStore()) addCountDisplay();
  if (!info.getParticleFile().empty()) addParticle(info.getParticleFile());
}

void HomeMjHallNode::addCountDisplay() {
  const pf::Size size = getContentSize();
  if (big_) {
    bigTag_ = pf::Scale9Sprite::create("#big_home_btn_hall_zxrs_bg.png", pf::Rect(16, 8, 8, 8));
    // Anchored at the right, so the tag grows to the left as the number gets longer. The label
    // must be its child before the first count is set, as that call sizes both.
    bigTag_->setAnchorPoint(pf::Vec2(1, 0.5f));
    bigTag_->setPosition(size.width - 24, size.height - 30);
    addChild(bigTag_, kCountZ);
    bigLabel_ = pf::Label::createWithSystemFont("", "", 22);
    bigLabel_->setAnchorPoint(pf::Vec2(1, 0.5f));
    bigTag_->addChild(bigLabel_);
    setOnlinePlayerCount(0);
    return;
  }
  auto suffix = pf::Sprite::create("#home_fonts_rzx.png");
  suffix->setAnchorPoint(pf::Vec2(0, 0.5f));
  suffix->setPosition(size.width * 0.62f, size.height * 0.25f);
  addChild(suffix, kCountZ);
  digits_ = RichLabel::create(pf::Table{{"charSpace", kDigitSpacing}, {"align", 2}});
  digits_->setAnchorPoint(pf::Vec2(1, 0.5f));
  // The digits end 2 left of the fixed suffix and grow leftwards. On a face of 300 by 100 the
  // suffix starts at (186, 25) and the digits end at 184.
  digits_->setPosition(suffix->getPositionX() - 2, suffix->getPositionY());
  addChild(digits_, kCountZ);
  setOnlinePlayerCount(0);
}

// The effect shows only through a window a little inside the face.
void HomeMjHallNode::addParticle(const std::string& file) {
  auto particle = pf::ParticleSystem::create("particle/" + file);
  // A file that yields no particle system leaves the hall without an effect; the rest of the face
  // is unaffected.
  if (!particle) return;
  const pf::Size size = getContentSize();
  auto window = pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), size.width - 16, size.height - 16);
  window->setPosition(8, 8);
  auto clip = pf::ClippingNode::create(window);
  particle->setPosition(size.width / 2, size.height / 4);
  clip->addChild(particle);
  addChild(clip, kParticleZ);
}

void HomeMjHallNode::setOnlinePlayerCount(int count) {
  // The count nodes are never made in this build, so returning here also keeps the code below from
  // using null pointers.
  if (isAppStore()) return;
  countText_ = std::to_string(count);
  if (big_) {
    bigLabel_->setString(countText_ + "人在线");
    // Measured after the new text is set, since the tag is fitted to it. For a text 80 wide the
    // tag becomes 96 and the label's right edge goes to 88, leaving 8 on each side.
    const pf::Size text = bigLabel_->getContentSize();
    bigTag_->setContentSize(pf::Size(text.width + kTagPadding, bigTag_->getContentSize().height));
    bigLabel_->setPosition(text.width + kTagPadding / 2, bigTag_->getContentSize().height / 2);
    return;
  }
  digits_->setString(formatNumberStr(countText_, "#player_count_num_"));
}

void HomeMjHallNode::playHotHallAnim() {
  // A call while the glow is running changes nothing; otherwise a second cycle would run on top of
  // the first.
  if (glowLine_) return;
  const pf::Size size = getContentSize();
  auto lineMask = pf::ClippingNode::create(pf::Sprite::create(kLineMask));
  lineMask->getStencil()->setPosition(size.width / 2, size.height / 2);
  lineMask->setAlphaThreshold(kMaskThreshold);
  glowLine_ = pf::Sprite::create(kLineImage);
  lineMask->addChild(glowLine_);
  // A mask costs a pass over its layers: it shows only while its glow moves.
  lineMask->setVisible(false);
  addChild(lineMask, kGlowZ);
  glowLineClip_ = lineMask;

  auto sweepMask = pf::ClippingNode::create(pf::Sprite::create(faceName_));
  sweepMask->getStencil()->setPosition(size.width / 2, size.height / 2);
  sweepMask->setAlphaThreshold(kMaskThreshold);
  auto sweep = pf::Sprite::create(kSweepImage);
  sweep->setBlendMode(pf::BlendMode::Additive);
  sweep->setOpacity(kSweepOpacity);
  sweepGlow_ = sweep;
  sweepMask->addChild(sweepGlow_);
  sweepMask->setVisible(false);
  addChild(sweepMask, kGlowZ);
  sweepClip_ = sweepMask;

  const float lineTime = kLineTopTime + kLineDropTime + kLineBackTime + kLineLeaveTime;
  // With the present times a cycle runs so: line at 0 s, star at 0.2 s as the line reaches the
  // right corner, sweep at 0.6 s when the line is done, star again at 1.4 s, sweep over at 1.6 s,
  // and the next cycle at 4.6 s.
  auto cycle = pf::Sequence::create(
      {pf::CallFunc::create([this] { runLine(); }), pf::DelayTime::create(kLineTopTime),
       pf::CallFunc::create([this] { flashStar(); }), pf::DelayTime::create(lineTime - kLineTopTime),
       pf::CallFunc::create([this] { runSweep(); }), pf::DelayTime::create(kStarSecondFlash),
       pf::CallFunc::create([this] { flashStar(); }), pf::DelayTime::create(kSweepTime - kStarSecondFlash + kRestTime)});
  auto forever = pf::RepeatForever::create(cycle);
  // The tag lets stopHotHallAnim end this action alone, without touching others on the node.
  forever->setTag(kHotAnimTag);
  runAction(forever);
}

// Along the upper edge to the right, down at the right end, back along the lower edge and out
// upwards at the left.
void HomeMjHallNode::runLine() {
  const pf::Size size = getContentSize();
  // Ends any leftover run before the line goes back to the upper left corner, so two runs never
  // move it at once.
  glowLine_->stopAllActions();
  glowLine_->setPosition(0, size.height);
  glowLineClip_->setVisible(true);
  glowLine_->runAction(pf::Sequence::create(
      {pf::MoveTo::create(kLineTopTime, pf::Vec2(size.width, size.height)),
       pf::MoveTo::create(kLineDropTime, pf::Vec2(size.width, 0)), pf::MoveTo::create(kLineBackTime, pf::Vec2(0, 0)),
       pf::MoveTo::create(kLineLeaveTime, pf::Vec2(0, size.height)),
       pf::CallFunc::create([clip = glowLineClip_.get()] { clip->setVisible(false); })}));
}

void HomeMjHallNode::runSweep() {
  const pf::Size size = getContentSize();
  // Half the glow's width is added at both ends so that it enters and leaves completely: a glow 80
  // wide on a face of 300 moves from -40 to 340.
  const float half = sweepGlow_->getContentSize().width / 2;
  sweepGlow_->stopAllActions();
  sweepGlow_->setPosition(-half, size.height / 2);
  sweepClip_->setVisible(true);
  sweepGlow_->runAction(pf::Sequence::create(
      {pf::MoveTo::create(kSweepTime, pf::Vec2(size.width + half, size.height / 2)),
       pf::CallFunc::create([clip = sweepClip_.get()] { clip->setVisible(false); })}));
}

void HomeMjHallNode::flashStar() {
  // Halls without the flag have no star; their glow cycle just skips the flash.
  if (!zcwStar_) return;
  zcwStar_->stopAllActions();
  // Transparent first, so the star stays unseen during the short delay. The turn is relative, so
  // each flash leaves it 90 degrees further on.
  zcwStar_->setOpacity(0);
  zcwStar_->setVisible(true);
  zcwStar_->runAction(pf::Sequence::create(
      {pf::DelayTime::create(kStarFirstFlash), pf::FadeIn::create(0.01f),
       pf::Spawn::create({pf::FadeOut::create(0.3f), pf::RotateBy::create(0.3f, 90)})}));
}

void HomeMjHallNode::stopHotHallAnim() {
  // The cycle has to stop before the parts go, because its callbacks use the glow pointers that
  // are reset below. Removing the two clips takes the glows inside them off the node as well.
  stopActionByTag(kHotAnimTag);
  for (pf::NodePtr* part : {&glowLineClip_, &sweepClip_, &zcwStar_}) {
    if (*part) (*part)->removeFromParent();
    part->reset();
  }
  glowLine_.reset();
  sweepGlow_.reset();
}

void HomeMjHallNode::showZCWFlag() {
  const pf::Size size = getContentSize();
  if (!zcwFlag_) {
    zcwFlag_ = pf::Sprite::create("#home_jb_zcw.png");
    zcwFlag_->setAnchorPoint(pf::Vec2(1, 1));
    zcwFlag_->setPosition(size.width, size.height);
    addChild(zcwFlag_, kFlagZ);
  }
  // Tested apart from the flag because stopHotHallAnim removes only the star; calling this again
  // then brings the star back to the flag already there.
  if (!zcwStar_) {
    zcwStar_ = pf::Sprite::create("#home_jb_zcw_star.png");
    // The star is a child of the hall node, not of the flag, so its place is worked out from the
    // flag's box: the middle of its top edge, 4 lower.
    const pf::Rect flag = zcwFlag_->getBoundingBox();
    zcwStar_->setPosition(flag.getMidX(), flag.getMaxY() - 4);
    zcwStar_->setVisible(false);
    addChild(zcwStar_, kFlagZ + 1);
  }
}

void HomeMjHallNode::hideZCWFlag() {
  // A running glow carries on after this, as flashStar returns at once when the star is gone.
  for (pf::NodePtr* part : {&zcwFlag_, &zcwStar_}) {
    if (*part) (*part)->removeFromParent();
    part->reset();
  }
}

}  // namespace mj
