/*
 * Builds a room button from one config row and runs its highlight. Picture, tip, streak, glow and
 * badge all hang under content_, which is handed to the button as its background. playAnim starts
 * two endless loops of equal length, one for the streak and one for the glow, and stopAnim ends
 * both; the streak's visibility serves as the playing state.
 */
#include "ui/views/arena/ArenaHomeRoomCell.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/ClippingNode.h"

namespace mj {

namespace {

// Adds the leading # unless the config already carries it, so both spellings name the same image.
std::string frameName(const std::string& name) { return name.starts_with("#") ? name : "#" + name; }

// With a 340 by 84 cell this is (68, 76), on the top edge a fifth of the way in.
pf::Vec2 streakStart() { return pf::Vec2(ArenaHomeRoomCell::kWidth * 0.2f, ArenaHomeRoomCell::kHeight - 8); }
// Puts the node back at its start point; the action runs on the node itself.
pf::FiniteTimeActionPtr placeAt(pf::Node* node, const pf::Vec2& point) {
  return pf::CallFunc::create([node, point] { node->setPosition(point); });
}

// At x -102 the glow waits left of the cell; its sweep ends at 442, beyond the right edge.
pf::Vec2 glowStart() { return pf::Vec2(-ArenaHomeRoomCell::kWidth * 0.3f, ArenaHomeRoomCell::kHeight / 2); }

}  // namespace

ArenaHomeRoomCell::ArenaHomeRoomCell(const pf::Table& row) : VKButton(pf::Table{{"isSwallowTouches", false}}), row_(row) {
  const pf::Size size(kWidth, kHeight);
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  content_ = std::make_shared<pf::Node>();
  content_->setContentSize(size);
  // Anchored and placed at the middle, so scaling this node keeps it centred in the button.
  content_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  content_->setPosition(kWidth / 2, kHeight / 2);
  addChild(content_);
  const std::string background = frameName(pf::TableReader::fieldOr(row_, "btnBg", std::string()));
  auto image = pf::Sprite::create(background);
  image->setPosition(kWidth / 2, kHeight / 2);
  content_->addChild(image, 0);
  auto tip = RichLabel::create(pf::Table{{"fontSize", 20}});
  tip->setString(pf::TableReader::fieldOr(row_, "tip", std::string()));
  tip->setAnchorPoint(pf::Vec2(1, 0.5f));
  tip->setPosition(kWidth - kTipRight, kTipY);
  content_->addChild(tip, 1);

  // The streak is clipped to the button's outline, the glow to the button's own picture.
  auto streakClip = pf::ClippingNode::create(pf::Sprite::create("#arena_room_mask.png"));
  // With the threshold, the stencil's alpha rather than its rectangle decides where the streak
  // shows.
  streakClip->setAlphaThreshold(0.05f);
  streakClip->getStencil()->setPosition(kWidth / 2, kHeight / 2);
  content_->addChild(streakClip, 2);
  streak_ = pf::Sprite::create("#arena_room_streak.png");
  streak_->setVisible(false);
  streakClip->addChild(streak_);
  // The stencil is a second sprite of the background image, placed exactly over the first, so the
  // glow follows the picture's shape.
  auto glowClip = pf::ClippingNode::create(pf::Sprite::create(background));
  glowClip->setAlphaThreshold(0.05f);
  glowClip->getStencil()->setPosition(kWidth / 2, kHeight / 2);
  content_->addChild(glowClip, 3);
  glow_ = pf::Sprite::create("#arena_room_glow.png");
  glow_->setBlendMode(pf::BlendMode::Additive);
  glow_->setVisible(false);
  glowClip->addChild(glow_);

  setNormalBackground(content_);
  setOnScale(kPressScale);
}

// A row without an id gives 0.
int ArenaHomeRoomCell::getRoomId() const { return pf::TableReader::fieldOr(row_, "id", 0); }

void ArenaHomeRoomCell::playAnim() {
  // Clears any loops still running, so a repeated call restarts the highlight instead of stacking
  // a second pair.
  stopAnim();
  streak_->setPosition(streakStart());
  glow_->setPosition(glowStart());
  streak_->setVisible(true);
  glow_->setVisible(true);
  const float top = kHeight - 8, bottom = 8;
  // Each round starts by putting the streak back, since the previous one ended at x -40. One round
  // lasts 0.2 + 0.05 + 0.2 + 0.15 + 3 = 3.6 s.
  auto round = pf::Sequence::create({placeAt(streak_.get(), streakStart()),
                                     pf::MoveTo::create(kStreakTop, pf::Vec2(kWidth - 10, top)),
                                     pf::MoveTo::create(kStreakDown, pf::Vec2(kWidth - 10, bottom)),
                                     pf::MoveTo::create(kStreakBottom, pf::Vec2(10, bottom)),
                                     pf::MoveTo::create(kStreakOut, pf::Vec2(-40, top)),
                                     pf::DelayTime::create(kPause)});
  streak_->runAction(pf::RepeatForever::create(round));
  // The glow sweeps once the streak has gone round, in the pause that ends the cycle.
  const float streakTime = kStreakTop + kStreakDown + kStreakBottom + kStreakOut;
  // The delays add up to the streak's round: 0.6 + 1 + 2 = 3.6 s. A change to one loop must be
  // matched in the other or they drift apart, and kSweepTime must not exceed kPause or the last
  // delay turns negative.
  auto sweep = pf::Sequence::create({placeAt(glow_.get(), glowStart()), pf::DelayTime::create(streakTime),
                                     pf::MoveTo::create(kSweepTime, pf::Vec2(kWidth * 1.3f, kHeight / 2)),
                                     placeAt(glow_.get(), glowStart()), pf::DelayTime::create(kPause - kSweepTime)});
  glow_->runAction(pf::RepeatForever::create(sweep));
}

void ArenaHomeRoomCell::stopAnim() {
  streak_->stopAllActions();
  glow_->stopAllActions();
  // Hiding the streak is what makes isAnimPlaying return false.
  streak_->setVisible(false);
  glow_->setVisible(false);
}

void ArenaHomeRoomCell::showZCWFlag() {
  if (zcwFlag_) return;
  zcwFlag_ = pf::Sprite::create("#home_jb_zcw.png");
  zcwFlag_->setAnchorPoint(pf::Vec2(0, 1));
  zcwFlag_->setPosition(0, kHeight);
  // The badge's order of 20 puts it above the picture, tip, streak and glow, which use 0 to 3.
  content_->addChild(zcwFlag_, kBadgeZ);
}

}  // namespace mj
