/*
 * Plays the draw banner as a chain of timed stages. play() makes every piece at once, most of them
 * hidden or faint, and starts the two halves sliding in from the display edges. The tile's action
 * then calls showTile(), whose last step calls showGlyphs(), and the fourth glyph's last step
 * calls finishAfterHold(). The later stages work on pieces held in members, so they rely on play()
 * having filled them.
 */
#include "ui/views/game/settle/SeatEndTieAlertLayer.h"

#include "services/configs/DisplayConfig.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

constexpr const char* kPing = "#jiesuan_pj_fonts_ping.png";
constexpr const char* kJu = "#jiesuan_pj_fonts_ju.png";
constexpr std::uint8_t kFaint = 50;
constexpr float kSlideTime = 0.1f;

// Both actions run side by side in the Spawn, so the step lasts `time`, not twice that.
pf::FiniteTimeActionPtr settle(float time, float scale) {
  return pf::Spawn::create({pf::ScaleTo::create(time, scale), pf::FadeTo::create(time, 255)});
}

// The half's slide and bounce; `side` is -1 for the left half, 1 for the right.
pf::FiniteTimeActionPtr slideIn(const pf::Sprite& half, float side, pf::Vec2 c) {
  const float width = half.getContentSize().width;
  // Half a width from the centre, so centre-anchored halves touch at c.x. The first move stops
  // further out: for a 260 wide half it ends 200 from the centre, then closes to 130. The rebounds
  // of 8, 5 and 3 points die down and the last move returns to `meet`, 0.25 s in all.
  const pf::Vec2 meet(c.x + side * width / 2, c.y);
  auto out = [&](float points) { return meet + pf::Vec2(side * points, 0); };
  return pf::Sequence::create({pf::Spawn::create({pf::MoveTo::create(kSlideTime, {c.x + side * width / 1.3f, c.y}),
                                                  pf::FadeTo::create(kSlideTime, 255)}),
                               pf::MoveTo::create(0.05f, meet), pf::MoveTo::create(0.04f, out(8)), pf::MoveTo::create(0.03f, out(5)),
                               pf::MoveTo::create(0.02f, out(3)), pf::MoveTo::create(0.01f, meet)});
}

}  // namespace

void SeatEndTieAlertLayer::play() {
  // Both atlases are required, because the tile's image is in the win atlas. If either is missing
  // the layer finishes at once, with no sound and no pieces.
  if (!atlasesFound({kAtlas, kWinAtlas})) return finish();
  loadAtlas(kWinAtlas);
  loadAtlas(kAtlas);
  playSound(kSound);
  const pf::Vec2 c = centre();
  const float left = static_cast<float>(displayTable.left), right = static_cast<float>(displayTable.right);
  backGlow_ = addPiece({.image = "#jiesuan_pj_back_grow.png", .position = c, .z = 1, .visible = false, .additive = true, .turning = true});
  leftHalf_ = addPiece({.image = "#jiesuan_pj_chib_left.png", .position = {left, c.y}, .z = 2, .opacity = kFaint});
  rightHalf_ = addPiece({.image = "#jiesuan_pj_chib_right.png", .position = {right, c.y}, .z = 2, .opacity = kFaint});
  tile_ = addPiece({.image = "#jiesuan_majiang.png", .position = c + pf::Vec2(0, 80), .z = 3, .visible = false, .opacity = kFaint,
                    .scaleX = 2.5f, .scaleY = 2.5f});
  topGlow_ = addPiece({.image = "#jiesuan_pj_top_grow.png", .position = c, .z = 4, .visible = false, .additive = true, .turning = true});
  for (int i = 0; i < 4; ++i) {
    // Indices 0 and 1 start together near the left edge, 2 and 3 near the right. showGlyphs()
    // splits them at the same index.
    const bool ju = i >= 2;
    glyphs_[i] = addPiece({.image = ju ? kJu : kPing, .position = {ju ? right - 130 : left + 130, c.y}, .z = 5, .visible = false,
                           .opacity = kFaint, .scaleX = 1.8f, .scaleY = 1.3f});
  }
  leftHalf_->runAction(slideIn(*leftHalf_, -1, c));
  rightHalf_->runAction(slideIn(*rightHalf_, 1, c));
  // The tile follows the right half's first move.
  tile_->runAction(pf::Sequence::create({pf::DelayTime::create(kSlideTime), pf::CallFunc::create([this] { showTile(); })}));
}

void SeatEndTieAlertLayer::showTile() {
  // Held for 0.05 s at its faint, 2.5 times size, then settled, so showGlyphs() runs about 0.17 s
  // after play(), while the halves still bounce.
  tile_->runAction(pf::Sequence::create({pf::Show::create(), pf::DelayTime::create(0.05f), settle(0.02f, 1),
                                         pf::CallFunc::create([this] { showGlyphs(); })}));
}

void SeatEndTieAlertLayer::showGlyphs() {
  backGlow_->setVisible(true);
  const float cx = centre().x;
  for (int i = 0; i < 4; ++i) {
    auto& glyph = glyphs_[i];
    const float half = glyph->getContentSize().width / 2;
    const pf::Vec2 place(i >= 2 ? cx + half : cx - half, glyph->getPosition().y);
    std::vector<pf::FiniteTimeActionPtr> steps = {
        pf::Show::create(), pf::DelayTime::create(0.1f),
        pf::Spawn::create({pf::MoveTo::create(0.01f, place), pf::ScaleTo::create(0.01f, 1, 1), pf::FadeTo::create(0.01f, 255)})};
    // The four sequences last equally long, so one glyph can mark the end for all of them. Adding
    // the callback to each would call finishAfterHold() four times.
    if (i == 3) steps.push_back(pf::CallFunc::create([this] {
      topGlow_->setVisible(true);
      finishAfterHold();
    }));
    glyph->runAction(pf::Sequence::create(steps));
  }
}

}  // namespace mj
