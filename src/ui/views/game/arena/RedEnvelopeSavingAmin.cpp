/*
 * Draws a layered envelope around its own origin and animates it on request. create() builds the
 * layers once; after that playGoldAnim() changes the number, while the three pile calls share
 * playGoldLayerAnim() and just raise opacity. The number's animation runs on the front pocket and
 * on throwaway ghost nodes, so it does not disturb a pile that is fading in at the same time.
 */
#include "ui/views/game/arena/RedEnvelopeSavingAmin.h"

#include <string>

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/game/arena/RedEnvelopeButton.h"

namespace mj {
namespace {

constexpr float kTotalY = -60;
constexpr float kCaptionY = -110;
constexpr float kTotalSize = 56;
const pf::Color3B kTotalColour{150, 20, 20};

}  // namespace

std::shared_ptr<RedEnvelopeSavingAmin> RedEnvelopeSavingAmin::create() {
  auto node = std::make_shared<RedEnvelopeSavingAmin>();
  node->initLayout();
  return node;
}

// Runs before initLayout(), whose sprites are looked up in this atlas.
RedEnvelopeSavingAmin::RedEnvelopeSavingAmin() { KitAtlas::addPlist(RedEnvelopeButton::kAtlas); }

// An empty size until initLayout() has made the body sprite.
pf::Size RedEnvelopeSavingAmin::getEnvelopeSize() const { return body_ ? body_->getContentSize() : pf::Size(); }

// Used for the lasting total and for its ghost, so that both share font, colour and position and
// the ghost lies over the number.
pf::LabelPtr RedEnvelopeSavingAmin::newTotalLabel(const std::string& text) {
  auto label = pf::Label::createWithSystemFont(text, "", kTotalSize);
  label->setColor(kTotalColour);
  label->setPosition(0, kTotalY);
  return label;
}

void RedEnvelopeSavingAmin::initLayout() {
  body_ = pf::Sprite::create("#public_hongbao_bg.png");
  addChild(body_, 0);
  auto top = pf::Sprite::create("#public_hongbao_kk.png");
  addChild(top, 1);
  for (std::size_t i = 0; i < goldLayers_.size(); ++i) {
    // The index is 0-based and the picture names 1-based: i = 0 gives #public_hongbao_01.png at z
    // 2, i = 2 gives #public_hongbao_03.png at z 4, just under the pocket at 5.
    goldLayers_[i] = pf::Sprite::create("#public_hongbao_0" + std::to_string(i + 1) + ".png");
    goldLayers_[i]->setOpacity(0);
    addChild(goldLayers_[i], 2 + static_cast<int>(i));
  }
  front_ = pf::Sprite::create("#public_hongbao_jb.png");
  addChild(front_, 5);
  totalLabel_ = newTotalLabel("0");
  addChild(totalLabel_, 6);
  auto caption = pf::Label::createWithSystemFont(kCaption, "", 28);
  caption->setColor(kTotalColour);
  caption->setPosition(0, kCaptionY);
  addChild(caption, 6);
}

// getTotal() reports the new value at once, while the label changes when the first half of the
// squash ends, 0.1 s later.
void RedEnvelopeSavingAmin::playGoldAnim(long long total) {
  total_ = total;
  std::weak_ptr<pf::Label> label = totalLabel_;
  const std::string text = std::to_string(total);
  // A call during a running squash drops the rest of it, including a text change not yet made, so
  // an older total can't overwrite the newer one. The scale is reset because the stopped squash
  // may have left the pocket narrowed.
  front_->stopAllActions();
  front_->setScale(1);
  front_->runAction(pf::Sequence::create({pf::ScaleTo::create(kSquashTime, kSquashScaleX, 1), pf::CallFunc::create([label, text] {
                                            if (auto shown = label.lock()) shown->setString(text);
                                          }),
                                          pf::ScaleTo::create(kSquashTime, 1, 1)}));
  auto frontGhost = pf::Sprite::create("#public_hongbao_jb.png");
  addGhost(frontGhost);
  auto numberGhost = newTotalLabel(text);
  addGhost(numberGhost);
}

// A ghost lives 0.25 s: 0.15 s held at scale 1.2, then 0.1 s shrinking to 1 while it fades out,
// after which it removes itself. Quick successive totals may therefore have several ghosts on
// screen, and nothing here has to keep track of them.
void RedEnvelopeSavingAmin::addGhost(const pf::NodePtr& ghost) {
  ghost->setName(kGhostName);
  ghost->setOpacity(kGhostOpacity);
  ghost->setScale(kGhostScale);
  addChild(ghost, 10);
  ghost->runAction(pf::Sequence::create({pf::DelayTime::create(kGhostHold),
                                         pf::Spawn::create({pf::FadeTo::create(kGhostFadeTime, 0), pf::ScaleTo::create(kGhostFadeTime, 1)}),
                                         pf::RemoveSelf::create()}));
}

void RedEnvelopeSavingAmin::playGoldLayerAnim(int index, float duration, std::function<void()> callback) {
  // at() throws for an index outside 0 to 2; a negative one becomes a huge unsigned value and
  // throws as well.
  const auto& layer = goldLayers_.at(static_cast<std::size_t>(index));
  std::vector<pf::FiniteTimeActionPtr> steps{pf::FadeTo::create(duration, 255)};
  // An empty callback gets no step; a given one follows the fade in the sequence, so it runs once
  // the pile is fully opaque.
  if (callback) steps.push_back(pf::CallFunc::create(std::move(callback)));
  layer->runAction(pf::Sequence::create(steps));
}

}  // namespace mj
