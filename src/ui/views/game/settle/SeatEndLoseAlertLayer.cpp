/*
 * Plays the losing banner as a chain of timed actions on four pictures: a plate, a text, an echo
 * of the text and a glow. play starts the plate, whose sequence reveals the text and calls
 * showText; the echo's sequence then leads to the closing hold.
 */
#include "ui/views/game/settle/SeatEndLoseAlertLayer.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

constexpr const char* kText = "#jiesuan_sb_fonts.png";

// Scales and fades over the same time, so both end together.
pf::FiniteTimeActionPtr grow(float time, float scale, std::uint8_t opacity) {
  return pf::Spawn::create({pf::ScaleTo::create(time, scale), pf::FadeTo::create(time, opacity)});
}

}  // namespace

void SeatEndLoseAlertLayer::play() {
  // Without its atlas the banner skips the animation but still finishes, so the target is told.
  if (!atlasesFound({kAtlas})) return finish();
  loadAtlas(kAtlas);
  playSound(kSound);
  const pf::Vec2 c = centre();
  glow_ = addPiece({.image = "#jiesuan_sb_grow.png", .position = c + pf::Vec2(5, 10), .z = 1, .visible = false, .scaleX = 0.8f,
                    .scaleY = 0.8f, .additive = true, .turning = true});
  banner_ = addPiece({.image = "#jiesuan_sb_chib.png", .position = c, .z = 2, .opacity = 50, .scaleX = 0.2f, .scaleY = 0.2f});
  text_ = addPiece({.image = kText, .position = c, .z = 3, .visible = false, .opacity = 100, .scaleX = 1.2f, .scaleY = 1.2f});
  echo_ = addPiece({.image = kText, .position = c, .z = 4, .visible = false});
  // The plate overshoots to 1.2 and settles at 1; showText starts 0.1 s in, at the peak.
  banner_->runAction(pf::Sequence::create({grow(0.05f, 0.8f, 128), pf::CallFunc::create([this] { text_->setVisible(true); }),
                                           grow(0.05f, 1.2f, 178), pf::CallFunc::create([this] { showText(); }),
                                           pf::DelayTime::create(0.1f), grow(0.05f, 1, 255)}));
}

void SeatEndLoseAlertLayer::showText() {
  // The echo waits 0.2 s while the text shrinks to full size, then bursts for 0.1 s. With the hold
  // of 1.2 s, finish comes about 1.6 s after play.
  echo_->runAction(pf::Sequence::create({pf::DelayTime::create(0.2f), pf::Show::create(),
                                         pf::Spawn::create({pf::ScaleTo::create(0.1f, 2.5f), pf::FadeOut::create(0.1f)}),
                                         pf::CallFunc::create([this] { finishAfterHold(); })}));
  text_->runAction(pf::Sequence::create({grow(0.2f, 1, 255), pf::CallFunc::create([this] { glow_->setVisible(true); })}));
}

}  // namespace mj
