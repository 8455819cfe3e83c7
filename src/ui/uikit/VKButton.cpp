/*
 * Turns touches into a named button state, and that state into what is drawn. The touch handlers
 * and the setters for enabled and selected choose a state name; updateTitleState records it,
 * refreshes the title and leaves at most one background visible. Press, move and release share
 * startPos_, which holds a value only while the current touch can still become a click. Titles and
 * title properties are kept per state name and fall back to the normal state's entry.
 */
#include "ui/uikit/VKButton.h"

#include "services/configs/PlatformConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/AudioManager.h"
#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "platform/ui/Text.h"

namespace mj {
namespace {

// The label can be one of three unrelated types, so the cast picks the matching setString. A node
// of another type keeps its content.
void showString(pf::Node& label, const std::string& text) {
  if (auto* rich = dynamic_cast<RichLabel*>(&label)) {
    rich->clearCurrentText();  // rebuilt with the new defaults even when the text is the same
    rich->setString(text);
  } else if (auto* plain = dynamic_cast<pf::Label*>(&label)) {
    plain->setString(text);
  } else if (auto* widget = dynamic_cast<pf::Text*>(&label)) {
    widget->setString(text);
  }
}

// Centres a node and adds it as a child. The position comes from the button's content size, so
// that size must be set first; the middle anchor also makes the pressed scale grow or shrink about
// the centre.
void place(VKButton& button, const pf::NodePtr& node, int z, bool visible) {
  node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  node->setPosition(button.getContentSize().width / 2, button.getContentSize().height / 2);
  node->setVisible(visible);
  button.addChild(node, z);
}

}  // namespace

VKButton::VKButton(const pf::Table& params) : NodeBase(params) {
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  // Parameters that are not a table are tested first and count as an absent key, so the touch is
  // swallowed.
  touchListener_->setSwallowTouches(!params.is_object() || params.value("isSwallowTouches", true));
  touchListener_->onTouchBegan = [this](const pf::Touch& t) { return touchBegan(t); };
  touchListener_->onTouchMoved = [this](const pf::Touch& t) { touchMoved(t); };
  touchListener_->onTouchEnded = [this](const pf::Touch& t) { touchEnded(t); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

VKButtonPtr VKButton::createWithNode(const pf::Size& size, const pf::NodePtr& normal, const pf::NodePtr& pressed,
                                     const pf::NodePtr& disabled, const pf::NodePtr& selected, const pf::NodePtr& label,
                                     bool swallowTouches) {
  auto button = std::make_shared<VKButton>(pf::Table{{"isSwallowTouches", swallowTouches}});
  button->setContentSize(size);
  if (normal) place(*button, normal, 1, true);
  if (pressed) place(*button, pressed, 2, false);
  if (disabled) place(*button, disabled, 2, false);
  if (selected) place(*button, selected, 1, false);
  if (label) {
    // The type is set before any title is written, so that later text is built with it.
    if (auto* rich = dynamic_cast<RichLabel*>(label.get())) rich->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
    place(*button, label, 3, true);
  }
  button->normalBackground_ = normal;
  button->onBackground_ = pressed ? pressed : normal;
  button->disBackground_ = disabled ? disabled : normal;
  button->selectedBackground_ = selected;
  button->label_ = label;
  return button;
}

VKButton& VKButton::setNormalBackground(const pf::NodePtr& node) {
  normalBackground_ = node;
  return *this;
}

VKButton& VKButton::setOnBackground(const pf::NodePtr& node) {
  onBackground_ = node;
  return *this;
}

VKButton& VKButton::setSelectedBackground(const pf::NodePtr& node) {
  selectedBackground_ = node;
  return *this;
}

VKButton& VKButton::setLabel(const pf::NodePtr& node) {
  label_ = node;
  return *this;
}

// Enabling returns to selected or normal, according to the flag kept while the button was
// disabled.
VKButton& VKButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  return updateTitleState(enabled ? restingState() : kDisabledButtonState);
}

VKButton& VKButton::setSelected(bool selected) {
  selected_ = selected;
  // A disabled button only remembers the flag and keeps its disabled look; setEnabled(true) shows
  // it later.
  if (enabled_) updateTitleState(restingState());
  return *this;
}

VKButton& VKButton::setClickedListener(ClickedListener listener) {
  clickedListener_ = std::move(listener);
  return *this;
}

VKButton& VKButton::setPressedListener(Listener listener) {
  pressedListener_ = std::move(listener);
  return *this;
}

VKButton& VKButton::setPressedEndedListener(Listener listener) {
  pressedEndedListener_ = std::move(listener);
  return *this;
}

VKButton& VKButton::setOnScale(std::optional<float> scale) {
  onScale_ = scale;
  return *this;
}

VKButton& VKButton::setTitleForState(const std::string& text, const std::string& state) {
  stateTitleDict_[state] = text;
  // Only the state on display is redrawn; text for another state waits until that state is
  // entered.
  if (state == state_) updateTitleState(state_);
  return *this;
}

// Looks for the state's own text, then the normal one. With only "Buy" stored for normal, asking
// for disabled gives "Buy"; with neither stored there is no value.
std::optional<std::string> VKButton::getTitleForState(const std::string& state) const {
  if (auto it = stateTitleDict_.find(state); it != stateTitleDict_.end()) return it->second;
  if (auto it = stateTitleDict_.find(kNormalButtonState); it != stateTitleDict_.end()) return it->second;
  return std::nullopt;
}

VKButton& VKButton::setTitlePropertiesForState(const TitleProperties& properties, const std::string& state) {
  // Stored before the text is handed on, because setTitleForState may redraw at once and must find
  // the new properties.
  stateTitlePropertiesDict_[state] = properties;
  if (properties.text) return setTitleForState(*properties.text, state);
  if (state == state_) updateTitleState(state_);
  return *this;
}

std::optional<VKButton::TitleProperties> VKButton::getTitlePropertiesForState(const std::string& state) const {
  if (auto it = stateTitlePropertiesDict_.find(state); it != stateTitlePropertiesDict_.end()) return it->second;
  if (auto it = stateTitlePropertiesDict_.find(kNormalButtonState); it != stateTitlePropertiesDict_.end()) return it->second;
  return std::nullopt;
}

void VKButton::applyTitle(const std::string& state) {
  if (!label_) return;
  // The defaults must change before showString runs, since the rich label rebuilds its text from
  // them.
  if (auto* rich = dynamic_cast<RichLabel*>(label_.get())) {
    if (auto properties = getTitlePropertiesForState(state)) {
      RichLabel::Defaults& defaults = rich->getDefaults();
      if (properties->fontSize) defaults.fontSize = *properties->fontSize;
      if (properties->fontColor) defaults.fontColor = *properties->fontColor;
      defaults.shadow = properties->shadow;
    }
  }
  // With no title for the state or for normal, the label keeps the text it has.
  if (auto title = getTitleForState(state)) showString(*label_, *title);
}

VKButton& VKButton::updateTitleState(const std::string& state) {
  state_ = state;
  applyTitle(state);
  // Everything is hidden before one node is shown. As a node can fill several roles, hiding
  // afterwards could blank the one just shown.
  for (const auto& background : {normalBackground_, onBackground_, disBackground_, selectedBackground_})
    if (background) background->setVisible(false);

  if (state == kOnButtonState) {
    // An onScale_ of 0.9 draws the label and the pressed background at 90 percent; unset means
    // full size.
    const float factor = onScale_.value_or(1.0f);
    if (label_) label_->setScale(factor);
    if (const pf::NodePtr& pressed = onBackground_ ? onBackground_ : normalBackground_) {
      pressed->setScale(factor);
      pressed->setVisible(true);
    }
    return *this;
  }
  // Undoes the pressed scale, which would otherwise remain after release, also on a normal
  // background that served as the pressed one.
  for (const auto& node : {label_, normalBackground_, onBackground_})
    if (node) node->setScale(1);
  pf::NodePtr shown = normalBackground_;
  if (state == kSelectedButtonState && selectedBackground_) shown = selectedBackground_;
  if (state == kDisabledButtonState && disBackground_) shown = disBackground_;
  if (shown) shown->setVisible(true);
  return *this;
}

void VKButton::playButtonEffect() { gAudioMgr().playEffect("sound/click." + kAudioFileSuffix); }

bool VKButton::containsWorldPoint(const pf::Vec2& worldPoint) const {
  return NodeHelpers::containsWorldPoint(*this, worldPoint);
}

bool VKButton::touchBegan(const pf::Touch& touch) {
  // Returning false leaves the touch unclaimed, so no state changes and no listener runs.
  if (!enabled_ || !NodeHelpers::isRealVisible(*this) || !containsWorldPoint(touch.getLocation())) return false;
  updateTitleState(kOnButtonState);
  startPos_ = touch.getLocation();
  if (pressedListener_) pressedListener_(*this);
  return true;
}

void VKButton::touchMoved(const pf::Touch& touch) {
  // Empty once the touch has strayed too far; sliding back does not revive the click.
  if (!startPos_) return;
  // From a start at (100, 100), a move to (120, 100) is 20 away and stays pressed; (125, 100) is
  // 25 away and cancels. Exactly 22 still counts as pressed.
  if (touch.getLocation().distance(*startPos_) > kCancelDistance) {
    updateTitleState(restingState());
    startPos_.reset();
  }
}

void VKButton::touchEnded(const pf::Touch& touch) {
  auto keep = shared_from_this();  // a listener may remove the button
  updateTitleState(restingState());
  // Runs for a cancelled touch too, and before the click is decided, so each claimed touch that
  // ends reports its release.
  if (pressedEndedListener_) pressedEndedListener_(*this);
  const bool clicked = startPos_ && containsWorldPoint(touch.getLocation());
  // Cleared before the click listener runs, so that listener finds no touch in progress.
  startPos_.reset();
  if (!clicked) return;
  playButtonEffect();
  if (clickedListener_) clickedListener_(*this, false);
}

}  // namespace mj
