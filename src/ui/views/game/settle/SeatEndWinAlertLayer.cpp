/*
 * Plays the win banner in stages driven by action callbacks. play() creates the pieces and settles
 * the banner, and the tile's sequence then acts as the clock that starts showParticle() and later
 * showLetters(). The last letter's sequence lights the front glow and calls finishAfterHold(). The
 * stages share the pieces through members, so showLetters() needs play() to have run first.
 */
#include "ui/views/game/settle/SeatEndWinAlertLayer.h"

#include "services/configs/ImageResConfig.h"
#include "ui/views/game/ScreenShake.h"
#include "ui/uikit/SparkEffect.h"
#include "services/utils/MsgManager.h"
#include "platform/base/Random.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

constexpr const char* kSheng = "#jiesuan_sl_fonts_sheng.png";
constexpr const char* kLi = "#jiesuan_sl_fonts_li.png";
constexpr float kLetterStart = 2.5f;
constexpr std::uint8_t kFaint = 50;

pf::FiniteTimeActionPtr settle(float time, float scale) {
  return pf::Spawn::create({pf::ScaleTo::create(time, scale), pf::FadeTo::create(time, 255)});
}

void shakeScreen() {
  auto point = [](double x, double y) { return pf::Table{{"x", x}, {"y", y}}; };
  pf::Table params = {{"strength", 45},
                      {"time", 0.05},
                      {"offPosList", pf::Table::array({point(0.2, -0.2), point(-0.2, 0.2), point(0, 0)})}};
  ScreenShake::shakeRunningScreen(params);
}

}  // namespace

void SeatEndWinAlertLayer::play() {
  // Without the atlas the layer finishes straight away and neither the sound nor the stages start.
  if (!atlasesFound({kAtlas})) return finish();
  loadAtlas(kAtlas);
  playSound(kSound);
  const pf::Vec2 c = centre();
  backGlow_ = addPiece({.image = "#jiesuan_sl_back_grow.png", .position = c, .z = 1, .visible = false, .opacity = 222, .turning = true});
  banner_ = addPiece({.image = "#jiesuan_sl_chib.png", .position = c, .z = 3, .opacity = 150, .scaleX = 1.72f, .scaleY = 1.72f});
  tile_ = addPiece({.image = "#jiesuan_majiang.png", .position = c + pf::Vec2(0, 80), .z = 4, .visible = false,
                    .opacity = kFaint, .scaleX = kLetterStart, .scaleY = kLetterStart});
  frontGlow_ = addPiece({.image = ImageResConfig::FONTS_GROW_JPG, .position = c, .z = 5, .visible = false, .additive = true, .turning = true});
  // The order alternates left and right, since showLetters() takes the side from the index: odd is
  // right. Reordering the table would send letters to the wrong side.
  const std::pair<const char*, float> letters[4] = {{kSheng, -180}, {kLi, 180}, {kSheng, -130}, {kLi, 130}};
  for (int i = 0; i < 4; ++i) {
    letters_[i] = addPiece({.image = letters[i].first, .position = c + pf::Vec2(letters[i].second, 0), .z = 6, .visible = false,
                            .opacity = kFaint, .scaleX = kLetterStart, .scaleY = kLetterStart});
  }
  banner_->runAction(settle(0.05f, 1));
  // The first delay lets the banner settle. The tile then shows, holds 0.05 s and settles in 0.02
  // s, so the sparks start at about 0.12 s and the letters at about 0.42 s.
  tile_->runAction(pf::Sequence::create({pf::DelayTime::create(0.05f), pf::Show::create(), pf::DelayTime::create(0.05f),
                                         settle(0.02f, 1), pf::CallFunc::create([this] { showParticle(); }),
                                         pf::DelayTime::create(0.3f), pf::CallFunc::create([this] { showLetters(); })}));
}

void SeatEndWinAlertLayer::showLetters() {
  backGlow_->setVisible(true);
  sendMsg(kShowingEvent);
  const float cx = centre().x;
  for (int i = 0; i < 4; ++i) {
    auto& letter = letters_[i];
    const bool right = i % 2 == 1;
    const float half = letter->getContentSize().width / 2;
    // Half a letter either side of the centre: with cx at 640 and letters 100 wide, the left ones
    // stop at 590 and the right ones at 690. Outer and inner letters of a side end on the same
    // spot.
    const pf::Vec2 meet(right ? cx + half : cx - half, letter->getPosition().y);
    std::vector<pf::FiniteTimeActionPtr> steps = {
        pf::Show::create(), pf::Spawn::create({pf::MoveTo::create(0.05f, meet), settle(0.05f, 1)})};
    // All letters land together after 0.05 s, so one of them triggers the single shake and another
    // the single finish.
    if (i == 1) steps.push_back(pf::CallFunc::create([] { shakeScreen(); }));
    if (i == 3) steps.push_back(pf::CallFunc::create([this] {
      frontGlow_->setVisible(true);
      finishAfterHold();
    }));
    letter->runAction(pf::Sequence::create(steps));
  }
}

void SeatEndWinAlertLayer::showParticle() {
  auto sparks = pf::Node::create();
  sparks->setPosition(centre());
  auto stretch = [](pf::Sprite& particle) {
    // A draw of 0.5 gives r = 1.75, so the particle is scaled 0.875 across and 1.75 up: the
    // vertical scale is always twice the horizontal.
    const float r = static_cast<float>(1.5 + 0.5 * pf::random().nextDouble());
    particle.setScaleX(0.5f * r);
    particle.setScaleY(r);
  };
  for (int i = 0; i < 2; ++i) sparks->addChild(std::make_shared<SparkEffect>(pf::Table::object(), stretch));
  // Layer 2 lies between the back glow at 1 and the banner at 3.
  addChild(sparks, 2);
}

}  // namespace mj
