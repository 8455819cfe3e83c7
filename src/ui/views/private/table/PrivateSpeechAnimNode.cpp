/*
 * Shows a recording indicator whose level bars rise on a timer. The node's visibility doubles as
 * its busy flag: startAnim does nothing while it is shown, and stopAnim cancels the timer and
 * hides it. No level is stored, since each tick reads it back from the bars.
 */
#include "ui/views/private/table/PrivateSpeechAnimNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {

constexpr const char* kAtlas = "res/texture/private_table.plist";
constexpr const char* kFrameImage = "#private_table_speech_panel.png";
constexpr const char* kMicImage = "#private_table_speech_mic.png";
constexpr float kWidth = 220;
constexpr float kHeight = 200;
constexpr float kBarWidth = 12;
constexpr float kBarGap = 6;
constexpr float kBarStep = 10;  // each bar is this much taller than the one before

}  // namespace

PrivateSpeechAnimNodePtr PrivateSpeechAnimNode::create() {
  auto node = NodeBase::create<PrivateSpeechAnimNode>();
  node->initLayout();
  return node;
}

PrivateSpeechAnimNode::PrivateSpeechAnimNode() {
  KitAtlas::addPlist(kAtlas);
  // Must begin hidden, or the first startAnim would take it for running and return.
  setVisible(false);
}

void PrivateSpeechAnimNode::initLayout() {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto frame = pf::Scale9Sprite::create(kFrameImage, pf::Rect(20, 20, 20, 20));
  frame->setContentSize(getContentSize());
  frame->setPosition(kWidth / 2, kHeight / 2);
  addChild(frame);
  addChild(CompatDisplay::newSprite(kMicImage, pf::Vec2(80, 115)), 1);
  for (int i = 0; i < kBarCount; ++i) {
    // The five heights are 12, 22, 32, 42 and 52, and the bars stand 18 apart from x 130 to 202.
    const float height = 12 + kBarStep * static_cast<float>(i);
    auto bar = CompatDisplay::newColorLayer(pf::Color4B(255, 255, 255, 255));
    bar->setContentSize(pf::Size(kBarWidth, height));
    bar->setPosition(130 + (kBarWidth + kBarGap) * static_cast<float>(i), 75);
    addChild(bar, 1);
    bars_[i] = bar;
  }
  LabelParams hint;
  hint.text = kHint;
  hint.size = 20;
  auto label = CompatDisplay::newTTFLabel(hint);
  label->setPosition(kWidth / 2, 30);
  addChild(label, 1);
}

int PrivateSpeechAnimNode::getShownBars() const {
  int shown = 0;
  for (const auto& bar : bars_) shown += bar->isVisible() ? 1 : 0;
  return shown;
}

void PrivateSpeechAnimNode::startAnim() {
  if (isVisible()) return;
  setVisible(true);
  // stopAnim leaves the bars as they were, so the level is put back to one bar at each start.
  for (int i = 0; i < kBarCount; ++i) bars_[i]->setVisible(i == 0);
  timer_ = pf::Timer::schedule(pf::Director::getInstance().getScheduler(), [this](float) { tick(); }, this, kTick);
}

void PrivateSpeechAnimNode::tick() {
  const int shown = getShownBars();
  // After the fifth bar the level starts again from the first.
  const int next = shown >= kBarCount ? 1 : shown + 1;
  // With two bars shown next is 3, so bars 0 to 2 are on. With all five shown next is 1 and only
  // bar 0 stays.
  for (int i = 0; i < kBarCount; ++i) bars_[i]->setVisible(i < next);
}

void PrivateSpeechAnimNode::stopAnim() {
  // Cancelled before hiding, so no tick goes on changing the bars of a hidden indicator.
  timer_.cancel();
  setVisible(false);
}

// Hidden as well as stopped: a start finds a shown indicator busy, so one left shown without its
// timer would never start again.
void PrivateSpeechAnimNode::onExitTransitionStart() {
  stopAnim();
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
