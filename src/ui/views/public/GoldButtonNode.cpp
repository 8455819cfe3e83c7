/*
 * Shows one balance on a background that stretches with its text, and plays a two-image sparkle
 * over it. A new value goes through setString to updateString, at once or after a delay; that
 * measures the label and sets the width, and updatePosition then places the parts and tells the
 * target. The sparkle runs apart from this: addSparkle adds two invisible images, and runSparkle
 * loops the first one's steps and starts the second from them.
 */
#include "ui/views/public/GoldButtonNode.h"

#include <algorithm>

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

namespace {
constexpr float kIconX = 10;
constexpr float kLabelInset = 37;  // 32 to the label's end plus 5
// The label's inset of 37 at the right leaves 43 of this room at the left, for the icon.
constexpr float kLabelRoom = 80;
}  // namespace

GoldButtonNode::GoldButtonNode(const Look& look) {
  background_ = CompatDisplay::newScale9Sprite("#public_ui_02.png", pf::Vec2(), pf::Size(kMinWidth, kHeight));
  addChild(background_);
  icon_ = CompatDisplay::newSprite(look.icon);
  icon_->setScale(look.iconScale);
  addChild(icon_, 1);
  LabelParams text;
  text.size = 22;
  label_ = DisplayHelpers::newVKLable(text);
  label_->setAnchorPoint(pf::Vec2(1, 0.5f));
  addChild(label_, 2);
  // An empty node serves as the button's face, since only its touch area matters; updatePosition
  // replaces this size with the full width of the button.
  auto area = std::make_shared<pf::Node>();
  area->setContentSize(pf::Size(80, 80));
  addButton_ = ButtonHelper::createScaleButton(area, 1.06f);
  addButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<GoldButtonTarget>()) target->goldDidClickedAdd(*this);
  });
  addChild(addButton_, 3);
  // Gives a new button its placeholder text and first layout. As this runs in the constructor, the
  // updatePosition called is this class's own, even for a derived button.
  setString(nullptr);
}

// At most one delayed update is pending at a time. After setString(100, 0.5f, true), a plain
// setString(120) starts nothing: it replaces the text, and the waiting update shows 120, still
// with its pulse. A further call with a delay would change the pulse too, but not the time of the
// update.
void GoldButtonNode::setString(const pf::Table& value, float delay, bool pulse) {
  std::string text = value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
  text_ = text.empty() ? kNoValueText : text;
  if (delay > 0) pulse_ = pulse;
  if (updatePending_) return;
  pulse_ = pulse;
  if (delay <= 0) {
    updateString();
    return;
  }
  updatePending_ = true;
  scheduleOnce([this] { updateString(); }, delay);
}

void GoldButtonNode::updateString() {
  updatePending_ = false;
  label_->setString(text_);
  // A label 100 wide gives 180; one 60 wide would give 140 and is raised to 178.
  const float width = std::max(label_->getContentSize().width + kLabelRoom, kMinWidth);
  if (pulse_) {
    // The pulse is taken from each part's own scale (the gold icon is drawn at 5/7), so that the
    // icon comes back to the size it had rather than to its full picture size.
    for (const pf::NodePtr& node : {pf::NodePtr(label_), icon_}) {
      node->runAction(pf::Sequence::create({pf::ScaleTo::create(kPulseTime, node->getScale() * kPulseScale),
                                            pf::ScaleTo::create(kPulseTime, node->getScale())}));
    }
  }
  setContentSize(pf::Size(width, 0));
  updatePosition();
}

// Relies on the content width set just before by updateString. The label is anchored at its right
// end, so at width 178 its text ends at 141 and grows to the left. The target is told last, when
// the new width and places can be read.
void GoldButtonNode::updatePosition() {
  const float width = getContentSize().width;
  background_->setContentSize(pf::Size(width, kHeight));
  background_->setPosition(width / 2, 0);
  icon_->setPosition(kIconX, 0);
  addButton_->setContentSize(pf::Size(width, kHeight));
  addButton_->setPosition(width / 2, 0);
  label_->setPosition(width - kLabelInset, 0);
  if (auto target = target_.as<GoldButtonTarget>()) target->goldDidUpdatePosition(*this);
}

GoldButtonNode::Sparkle GoldButtonNode::addSparkle(const std::string& imageA, const pf::Vec2& startA,
                                                   const std::string& imageB, const pf::Vec2& startB) {
  Sparkle sparkle{CompatDisplay::newSprite(imageA, startA), CompatDisplay::newSprite(imageB, startB)};
  // The plain sparkle always lies above the second one.
  const auto z = [](const std::string& image) { return image == "res/image/icon/icon_gold_grow.png" ? 5 : 4; };
  for (const auto& [node, image] : {std::pair{sparkle.a, imageA}, std::pair{sparkle.b, imageB}}) {
    // The same state fadeAway leaves behind, so the first grow looks like the later ones.
    node->setOpacity(0);
    node->setScale(0.01f);
    addChild(node, z(image));
  }
  return sparkle;
}

pf::FiniteTimeActionPtr GoldButtonNode::grow(float scale, float time) {
  return pf::Spawn::create({pf::ScaleTo::create(time, scale), pf::FadeIn::create(time)});
}

pf::FiniteTimeActionPtr GoldButtonNode::fadeAway(float time) {
  return pf::Spawn::create({pf::ScaleTo::create(time, 0.01f), pf::FadeOut::create(time)});
}

pf::FiniteTimeActionPtr GoldButtonNode::spin() { return pf::RotateTo::create(0.08f, 720); }

// B's steps come from a function because they are built afresh for each round, while A's single
// sequence is repeated as it is.
void GoldButtonNode::runSparkle(const Sparkle& sparkle, Steps sequenceA, std::function<Steps()> sequenceB) {
  // A's endless action holds B only weakly, so it doesn't keep a removed B alive; the callback
  // then does nothing.
  std::weak_ptr<pf::Node> b = sparkle.b;
  sequenceA.push_back(pf::CallFunc::create([b, sequenceB] {
    auto node = b.lock();
    if (!node) return;
    node->stopAllActions();
    // The spin turns to a fixed 720 degrees, so a node still at 720 from the last round would have
    // no turn left to make.
    node->setRotation(0);
    node->runAction(pf::Sequence::create(sequenceB()));
  }));
  // B plays during this rest. The diamond's B takes about one second of the three, so it is done
  // before A starts again.
  sequenceA.push_back(pf::DelayTime::create(kSparkleRest));
  sparkle.a->runAction(pf::RepeatForever::create(pf::Sequence::create(std::move(sequenceA))));
}

// A appears at p1, travels the arc to p6 and fades on the last leg; B then flashes at p6, where A
// vanished. A's closing move back to p1 happens while it is invisible.
void GoldButtonNode::playGrowAnim() {
  const pf::Vec2 p1(0, 15), p2(10, 15), p3(17, 13), p4(22, 5), p5(23, -4), p6(20, -12);
  const Sparkle sparkle =
      addSparkle("res/image/icon/icon_gold_grow2.png", p1, "res/image/icon/icon_gold_grow.png", p6);
  const float t = 0.08f;
  runSparkle(sparkle,
             {grow(1.5f, t), pf::ScaleTo::create(t, 0.5f), pf::DelayTime::create(0.1f), pf::MoveTo::create(t, p2),
              pf::MoveTo::create(t, p3), pf::MoveTo::create(t, p4), pf::MoveTo::create(t, p5),
              pf::Spawn::create({pf::MoveTo::create(t, p6), fadeAway(t)}), pf::MoveTo::create(t, p1)},
             [t] { return Steps{grow(1.5f, t), spin(), fadeAway(t)}; });
}

}  // namespace mj
