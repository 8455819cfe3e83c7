/*
 * Shows gained score and rank places on a small panel, then sends a spark from it to a point on
 * the screen. The constructor lays out the panel with spark and mask transparent, and playAnim
 * runs both on separate timelines. The tip is for one use: the spark's sequence ends by removing
 * the whole node from its parent.
 */
#include "ui/views/game/table/RankChangeTipNode.h"

#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/ui/ParticleSystem.h"

namespace mj {

namespace {

constexpr const char* kTipAtlas = "texture/table_public.plist";
constexpr const char* kBurstAtlas = "anims/anims_yhf_jfpm_dange.plist";
constexpr const char* kBackgroundImage = "#table_jfpm_tip_bg.png";
constexpr const char* kScoreCaption = "#table_jfpm_jf.png";
constexpr const char* kTrophyIcon = "#table_jfpm_cup.png";
constexpr const char* kRankCaption = "#table_jfpm_pm.png";
constexpr const char* kUpArrow = "#table_jfpm_up.png";
constexpr const char* kSparkImage = "#anims_yhf_jfpm_dange_01.png";
constexpr const char* kMaskImage = "#table_jfpm_tip_mask.png";
constexpr const char* kParticle = "particle/mjjifen.plist";
constexpr float kParticleBelow = 50;
constexpr float kMaskRestWidth = 0.29f;
constexpr float kStartDelay = 0.05f;
constexpr float kMaskTime = 0.05f;
constexpr float kMaskHideDelay = 0.08f;
constexpr float kSparkFade = 0.05f;
constexpr float kSparkFlight = 0.5f;
constexpr float kBurstFrameTime = 1.0f / 24;
constexpr float kRemoveDelay = 0.3f;
constexpr float kPartGap = 6;
constexpr pf::Color4B kYellow{255, 228, 0, 255};

}  // namespace

// An amount of 0 or less gets no line. Two lines are moved apart around the centre, while a single
// one stays at the middle.
RankChangeTipNode::RankChangeTipNode(int pm, int jf) {
  KitAtlas::addPlist(kTipAtlas);
  KitAtlas::addPlist(kBurstAtlas);
  addChild(pf::Sprite::create(kBackgroundImage));
  if (jf > 0) scoreLine_ = addLine(kScoreCaption, kTrophyIcon, jf);
  if (pm > 0) rankLine_ = addLine(kRankCaption, kUpArrow, pm);
  if (scoreLine_ && rankLine_) {
    scoreLine_->setPositionY(kLineOffset);
    rankLine_->setPositionY(-kLineOffset);
  }
  auto particle = pf::ParticleSystem::create(kParticle);
  if (particle) {
    particle->setPosition(0, -kParticleBelow);
    addChild(particle, 1);
  }
  spark_ = pf::Sprite::create(kSparkImage);
  spark_->setBlendMode(pf::BlendMode::Additive);
  spark_->setOpacity(0);
  // The spark lies above the mask, and the mask above the lines and the particles.
  addChild(spark_, 3);
  mask_ = pf::Sprite::create(kMaskImage);
  mask_->setOpacity(0);
  mask_->setScaleX(kMaskRestWidth);
  addChild(mask_, 2);
}

pf::NodePtr RankChangeTipNode::addLine(const char* caption, const char* icon, int amount) {
  auto line = pf::Node::create();
  auto captionSprite = pf::Sprite::create(caption);
  auto iconSprite = pf::Sprite::create(icon);
  auto value = pf::Label::createWithSystemFont("+" + std::to_string(amount), "", kValueFontSize);
  value->setTextColor(kYellow);
  // The three parts side by side, centred on the line.
  const float widths[] = {captionSprite->getContentSize().width, iconSprite->getContentSize().width,
                          value->getContentSize().width};
  // Half the total width to the left of centre. Widths 40, 20 and 30 with two gaps of 6 make 102,
  // so the parts start at -51, -5 and 21 and the last ends at 51.
  float x = -(widths[0] + widths[1] + widths[2] + 2 * kPartGap) / 2;
  const pf::NodePtr parts[] = {captionSprite, iconSprite, value};
  for (int i = 0; i < 3; ++i) {
    parts[i]->setAnchorPoint(pf::Vec2(0, 0.5f));
    parts[i]->setPosition(x, 0);
    line->addChild(parts[i]);
    x += widths[i] + kPartGap;
  }
  addChild(line, 1);
  return line;
}

// Call it once the tip is placed under its parent: the world point is converted a single time,
// with the node's position at that moment. The spark arrives after 0.05 + 0.05 + 0.5 = 0.6 s, and
// arrived, which may be empty, runs then, before the burst plays.
void RankChangeTipNode::playAnim(float worldX, float worldY, std::function<void()> arrived) {
  const pf::Vec2 target = convertToNodeSpace(pf::Vec2(worldX, worldY));
  // The mask widens from its narrow rest width while fading in, and is hidden again 0.18 s after
  // the start.
  mask_->runAction(pf::Sequence::create(
      {pf::DelayTime::create(kStartDelay),
       pf::Spawn::create({pf::FadeIn::create(kMaskTime), pf::ScaleTo::create(kMaskTime, 1, 1)}),
       pf::DelayTime::create(kMaskHideDelay), pf::Hide::create()}));
  auto burst = DisplayHelpers::addAnimationCache("anims_yhf_jfpm_dange", "_%02d", 1, 8, kBurstFrameTime, false);
  // The spark is a child of this node, so a strong pointer in its action would make the node keep
  // itself alive. shared_from_this also needs a shared owner, which rules out calling this from
  // the constructor.
  std::weak_ptr<Node> self = shared_from_this();
  spark_->runAction(pf::Sequence::create(
      {pf::DelayTime::create(kStartDelay), pf::FadeIn::create(kSparkFade),
       pf::EaseExponentialInOut::create(pf::MoveTo::create(kSparkFlight, target)),
       pf::CallFunc::create([arrived = std::move(arrived)] {
         if (arrived) arrived();
       }),
       pf::Animate::create(burst), pf::Hide::create(), pf::DelayTime::create(kRemoveDelay),
       pf::CallFunc::create([self] {
         // The locked pointer keeps the tip alive until removeFromParent has returned, even if the
         // parent held the last other reference.
         if (auto tip = self.lock()) tip->removeFromParent();
       })}));
}

}  // namespace mj
