/*
 * A press-and-hold button with a microphone picture that tells its listener how each press goes.
 * touchBegan opens a press by setting tracking_, and touchMoved or touchEnded closes it, so a
 * press reports its beginning and then at most one ending, either ended or cancelled. resetData is
 * separate from this and switches between the normal and the silenced microphone.
 */
#include "ui/views/game/chat/SpeechNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/NodeHelpers.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr const char* kAtlas = "res/texture/table_private.plist";
constexpr const char* kBackgroundImage = "#btn_bubble_bg.png";

}  // namespace

SpeechNodePtr SpeechNode::create() { return NodeBase::create<SpeechNode>(); }

SpeechNode::SpeechNode() {
  KitAtlas::addPlist(kAtlas);
  setContentSize(pf::Size(kSize, kSize));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const pf::Vec2 centre(kSize / 2, kSize / 2);
  background_ = CompatDisplay::newSprite(kBackgroundImage, centre);
  addChild(background_);
  // The microphones stand on the bubble, so that they grow with it.
  const pf::Size bubble = background_->getContentSize();
  const pf::Vec2 onBubble(bubble.width / 2, bubble.height / 2);
  // Both pictures share one spot and resetData shows one of them at a time.
  micSprite_ = CompatDisplay::newSprite(std::string("#") + kMicroImage, onBubble);
  silenceSprite_ = CompatDisplay::newSprite(std::string("#") + kSilenceMicroImage, onBubble);
  silenceSprite_->setVisible(false);
  background_->addChild(micSprite_);
  background_->addChild(silenceSprite_);

}

void SpeechNode::addTouchListener() {
  // A second call must not register another listener, which would report each press twice.
  if (touchListener_) return;
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](const pf::Touch& t) { return touchBegan(t); };
  touchListener_->onTouchMoved = [this](const pf::Touch& t) { touchMoved(t); };
  touchListener_->onTouchEnded = [this](const pf::Touch& t) { touchEnded(t); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void SpeechNode::resetData(const std::optional<pf::Table>& data) {
  // Absent or non-object data keeps the current picture, whereas an object without the field
  // counts as not silenced.
  if (!data || !data->is_object()) return;
  const bool silence = pf::TableReader::fieldOr(*data, "isSilence", false);
  if (silence == isSilence_) return;
  isSilence_ = silence;
  micSprite_->setVisible(!silence);
  silenceSprite_->setVisible(silence);
}

// The hold on the node ends when this returns, so the touch methods finish their state changes
// before reporting and use no member afterwards.
void SpeechNode::report(const char* phase) {
  auto keep = shared_from_this();  // a listener may remove the button
  if (listener_) listener_(*this, phase);
}

// Scales the bubble, not the node, so the area tested for touches stays the same while pressed.
void SpeechNode::showPressed(bool pressed) {
  background_->setScale(pressed ? onScale_ : 1.0f);
}

bool SpeechNode::touchBegan(const pf::Touch& touch) {
  if (!NodeHelpers::isRealVisible(*this) || !NodeHelpers::containsWorldPoint(*this, touch.getLocation())) return false;
  tracking_ = true;
  showPressed(true);
  touchStart_ = touch.getLocation();
  report(kTouchBegan);
  return true;
}

void SpeechNode::touchMoved(const pf::Touch& touch) {
  // While enabled_ is false a drag does not cancel the press; its outcome is then decided at
  // release.
  if (!tracking_ || !enabled_) return;
  // Distance is measured from where the finger went down, not from the button's edge, and exactly
  // kCancelDistance still counts as holding.
  if (touch.getLocation().distance(touchStart_) > kCancelDistance) {
    // Clearing this makes the later release report nothing, and sliding back does not resume the
    // press.
    tracking_ = false;
    showPressed(false);
    report(kTouchCanceled);
  }
}

void SpeechNode::touchEnded(const pf::Touch& touch) {
  if (!tracking_) return;
  tracking_ = false;
  showPressed(false);
  // A finger can leave the button without passing the cancel distance, so the release point is
  // tested too.
  report(NodeHelpers::containsWorldPoint(*this, touch.getLocation()) ? kTouchEnded : kTouchCanceled);
}

}  // namespace mj
