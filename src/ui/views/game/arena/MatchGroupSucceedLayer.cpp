/*
 * Shows the three tables of a formed match beside a red envelope and plays coins flying from the
 * players' heads into it. create loads the atlases and builds the layout, reloadView fills the
 * rows and the tip, and playHongbaoAmin then schedules the whole show in one call. Coins are
 * children of the layer with their own actions, while counter, gold piles and final callback are
 * delayed steps on the layer itself. close stops those steps and takes the layer away.
 */
#include "ui/views/game/arena/MatchGroupSucceedLayer.h"

#include "platform/base/Random.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LayoutFunctions.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr const char* kAtlases[] = {"res/texture/arena.plist", "res/texture/arena_table.plist", "res/texture/alert.plist",
                                    "res/texture/hongbao.plist", "res/anims/anims_gold_xz.plist"};
const pf::Size kFrameSize(1060, 560);
const pf::Size kPictureSize(1020, 520);
constexpr float kFrameY = -10;  // the frame's centre below the screen's, leaving room for the title
constexpr float kRowsX = 235;
// The rows are 146 apart and 132 high, which leaves a gap of 14 between them.
constexpr float kRowY[MatchGroupSucceedLayer::kRows] = {140, -6, -152};
const pf::Vec2 kSavingsAt(-285, 30);
constexpr float kTipY = -222;
constexpr float kTitleWidth = 360;
constexpr float kCoinFrameTime = 1.0f / 6;
constexpr float kWaveFlight = 0.7f;
constexpr float kGatherTime = 0.2f;
constexpr float kGatherRise = 70;
constexpr float kCurveHeight = 90;

// Size and depth are set here, but no position, so the picture stays centred on the parent's
// origin unless the caller moves it.
pf::NodePtr sliced(const std::string& frame, const pf::Size& size, int z, pf::Node& parent) {
  auto sprite = pf::Scale9Sprite::create(frame);
  sprite->setPreferredSize(size);
  parent.addChild(sprite, z);
  return sprite;
}

}  // namespace

std::shared_ptr<MatchGroupSucceedLayer> MatchGroupSucceedLayer::create() {
  auto layer = LayerBase::create<MatchGroupSucceedLayer>();
  layer->initLayout();
  return layer;
}

MatchGroupSucceedLayer::MatchGroupSucceedLayer() {
  // Loaded in the constructor so that the atlases are in before initLayout creates sprites by
  // frame name.
  for (const char* atlas : kAtlases) KitAtlas::addPlist(atlas);
}

std::string MatchGroupSucceedLayer::tipText(long long matchGold) {
  return "开赛金每人" + std::to_string(matchGold) + "金币，获胜队伍获得所有参赛金";
}

pf::AnimationPtr MatchGroupSucceedLayer::getGoldAnim() {
  // The engine's frame-sequence call with its last flag set: the coin turns from frame 6 to 1.
  return DisplayHelpers::addAnimationCache(kGoldAnimName, "_%02d", 1, 6, kCoinFrameTime, true);
}

void MatchGroupSucceedLayer::initLayout() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  setContentSize(visible);
  // A block layer without a target: it takes every touch and reports nothing.
  blockLayer_ = std::make_shared<BlockLayer>();
  blockLayer_->color(kAlertBgColor.r, kAlertBgColor.g, kAlertBgColor.b, static_cast<std::uint8_t>(kAlertBgColor.a));
  addChild(blockLayer_, 0);
  frame_ = std::make_shared<pf::Node>();
  frame_->setPosition(visible.width / 2, visible.height / 2 + kFrameY);
  addChild(frame_, 1);
  addFrame(frame_);
  savings_ = RedEnvelopeSavingAmin::create();
  savings_->setScale(kSavingsScale);
  savings_->setPosition(kSavingsAt);
  frame_->addChild(savings_, 5);
  // The amount is 0 until reloadView brings the real one.
  tip_ = pf::Label::createWithSystemFont(tipText(0), "", 19);
  tip_->setColor(pf::Color3B(255, 236, 190));
  tip_->setPosition(kSavingsAt.x, kTipY);
  frame_->addChild(tip_, 5);
  for (int i = 0; i < kRows; ++i) {
    auto& row = rows_[static_cast<std::size_t>(i)];
    row = MatchGroupNode::create();
    row->setPosition(kRowsX, kRowY[i]);
    frame_->addChild(row, 5);
  }
}

void MatchGroupSucceedLayer::addFrame(const pf::NodePtr& frame) {
  sliced("#alert_public_f_01.png", kFrameSize, 0, *frame);
  frame->addChild(pf::Sprite::create("#arena_bg_04.jpg"), 1);
  glow_ = pf::Sprite::create("#arena_bg_04_grow.png");
  glow_->setBlendMode(pf::BlendMode::Additive);
  // Opacity starts at 0, where each cycle also ends, so the glow pulses without a jump.
  glow_->setOpacity(0);
  glow_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::FadeTo::create(kGlowFadeTime, 255), pf::FadeTo::create(kGlowFadeTime, 0)})));
  frame->addChild(glow_, 2);
  // The rim is 12 larger than the picture each way, so it covers the picture's edge by 6 on every
  // side, and lies above picture and glow.
  sliced("#alert_public_f_03.png", pf::Size(kPictureSize.width + 12, kPictureSize.height + 12), 3, *frame);
  auto title = sliced("#alert_title_bg.png", pf::Size(kTitleWidth, 64), 6, *frame);
  title->setPosition(0, kFrameSize.height / 2);
  auto word = pf::Sprite::create("#alert_title_f_ppcg.png");
  word->setPosition(0, kFrameSize.height / 2 + 2);
  frame->addChild(word, 7);
}

void MatchGroupSucceedLayer::reloadView(const GameArenaManager::Layout& rows, long long matchGold) {
  // A table without data gets an empty row, which leaves its members as they were instead of
  // clearing them.
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->reloadView(i < rows.size() ? rows[i] : GameArenaManager::Row{});
  tip_->setString(tipText(matchGold));
}

void MatchGroupSucceedLayer::later(float delay, std::function<void()> step) {
  // The step runs as an action of this layer, so stopAllActions cancels it if it has not run yet.
  runAction(pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create(std::move(step))}));
}

void MatchGroupSucceedLayer::playHongbaoAmin(std::function<void()> callback, long long matchGold) {
  // Without the envelope there is nothing to play, but the callback still runs, at once, so the
  // caller's flow goes on.
  if (!savings_) {
    if (callback) callback();
    return;
  }
  // The first table's coins leave in two waves: two from the team-mate, then four from the three
  // opponents, the first opponent giving two. Coins starting at 0.1 with a flight of 0.7 arrive at
  // 0.8, when the first pile's animation starts.
  flyWave(0.1f, 0, {0, 0, 0, 0}, 2, kWaveFlight);
  flyWave(0.7f, 0, {1, 2, 3, 1}, 4, kWaveFlight);
  // The other two tables send five coins each. The second table's last coin lands at 1.2 + 0.2 +
  // 0.7 = 2.1, when the second pile starts; the third pile starts at 2.8, as that table's third
  // coin lands.
  gatherWave(1.2f, 1, 5);
  gatherWave(2.1f, 2, 5);
  // The steps hold the envelope weakly, so a waiting step does not keep it alive and does nothing
  // once it is gone.
  std::weak_ptr<RedEnvelopeSavingAmin> savings = savings_;
  for (const CounterStep& step : kCounterSteps) {
    const long long total = matchGold * step.multiple;
    later(step.time, [savings, total] {
      if (auto node = savings.lock()) node->playGoldAnim(total);
    });
  }
  later(0.8f, [savings] {
    if (auto node = savings.lock()) node->playGold1Anim(1);
  });
  later(2.1f, [savings] {
    if (auto node = savings.lock()) node->playGold2Anim(0.3f);
  });
  later(2.8f, [savings] {
    if (auto node = savings.lock()) node->playGold3Anim(0.3f);
  });
  // A layer closed before this time never calls back.
  if (callback) later(kCallbackTime, std::move(callback));
}

void MatchGroupSucceedLayer::close() {
  if (savings_) savings_->stopAllActions();
  // Drops the steps still waiting, the callback among them. Coins in flight are children and leave
  // with the layer.
  stopAllActions();
  removeFromParent();
}

pf::Vec2 MatchGroupSucceedLayer::headPosition(int row, int slot) const {
  const auto& member = rows_.at(static_cast<std::size_t>(row))->getMemberNode(slot);
  // Goes through world space because heads sit deep inside the rows while coins are children of
  // the layer. The result is fixed when called, so a row moved later is not followed.
  return convertToNodeSpace(member->convertToWorldSpace(pf::Vec2()));
}

pf::Vec2 MatchGroupSucceedLayer::randomEnvelopePoint() const {
  // The opening of the envelope, where the gold piles lie.
  const pf::Size size = savings_->getEnvelopeSize();
  // Spreads the coins over the middle half of the width and between 10% and 30% of the height. For
  // an envelope of 200 by 100, x lies between -50 and 50 and y between 10 and 30.
  const float x = static_cast<float>((pf::random().nextDouble() - 0.5) * size.width * 0.5);
  const float y = static_cast<float>(size.height * (0.1 + pf::random().nextDouble() * 0.2));
  return convertToNodeSpace(savings_->convertToWorldSpace(pf::Vec2(x, y)));
}

pf::SpritePtr MatchGroupSucceedLayer::newCoin(const pf::Vec2& from) {
  auto coin = pf::Sprite::create("#anims_gold_xz_01.png");
  coin->setName(kCoinName);
  coin->setPosition(from);
  // Coins of all the waves are created together at the start, so each stays hidden until its own
  // delay has passed. Without an animation the coin still flies, only without turning.
  coin->setVisible(false);
  if (auto animation = getGoldAnim()) coin->runAction(pf::RepeatForever::create(pf::Animate::create(animation)));
  addChild(coin, 10);
  return coin;
}

namespace {

pf::FiniteTimeActionPtr appear(bool withSound) {
  // Only the first coin of a wave asks for the sound, so a wave is heard once and not once per
  // coin.
  if (!withSound) return pf::Show::create();
  return pf::Sequence::create({pf::Show::create(), pf::CallFunc::create([] {
                                 gAudioMgr().playEffect(MatchGroupSucceedLayer::kFlySound + kAudioFileSuffix);
                               })});
}

}  // namespace

void MatchGroupSucceedLayer::flyWave(float start, int row, const std::array<int, 4>& slots, int coins, float flight) {
  for (int k = 0; k < coins; ++k) {
    const pf::Vec2 from = headPosition(row, slots[static_cast<std::size_t>(k % 4)]);
    auto coin = newCoin(from);
    const pf::Vec2 to = randomEnvelopePoint();
    // The delay, appearance, flight and removal run beside the endless turning; RemoveSelf at the
    // end is what stops a coin from staying on the layer.
    coin->runAction(pf::Sequence::create({pf::DelayTime::create(start), appear(k == 0),
                                          getBezierAnimate(from, to, flight, k % 2 == 1, kCurveHeight), pf::RemoveSelf::create()}));
  }
}

void MatchGroupSucceedLayer::gatherWave(float start, int row, int coins) {
  const pf::Vec2 left = headPosition(row, 0), right = headPosition(row, MatchGroupNode::kSlots - 1);
  // The meeting point is halfway between the outer heads and kGatherRise above the first.
  const pf::Vec2 gather((left.x + right.x) / 2, left.y + kGatherRise);
  for (int k = 1; k <= coins; ++k) {
    // Coins are dealt over the four heads in turn, so the fifth leaves from the first head again.
    const pf::Vec2 from = headPosition(row, (k - 1) % MatchGroupNode::kSlots);
    auto coin = newCoin(from);
    const pf::Vec2 to = randomEnvelopePoint();
    // Each flight is 0.1 longer than the one before, from 0.3 for the first coin to 0.7 for the
    // fifth, so coins that gathered together arrive one by one.
    const float flight = k / 10.0f + 0.2f;
    coin->runAction(pf::Sequence::create({pf::DelayTime::create(start), appear(k == 1), pf::MoveTo::create(kGatherTime, gather),
                                          getBezierAnimate(gather, to, flight, false, kCurveHeight), pf::RemoveSelf::create()}));
  }
}

}  // namespace mj
