#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/engine/EventListener.h"

namespace mj {

inline constexpr const char* kNormalButtonState = "normal";
inline constexpr const char* kOnButtonState = "on";
inline constexpr const char* kSelectedButtonState = "selected";
inline constexpr const char* kDisabledButtonState = "disabled";

class VKButton;
using VKButtonPtr = std::shared_ptr<VKButton>;

// The program's button: up to four backgrounds (one per state), an optional title, a click listener
// and its own touch handling. A touch is claimed when it begins inside the content rectangle of an
// enabled, really visible button; it clicks when it is released inside without having strayed more
// than 22 points from where it began. There is no delay, animation or long press.
class VKButton : public NodeBase {
 public:
  // `automatic` is true only for the countdown button's own click.
  using ClickedListener = std::function<void(VKButton& button, bool automatic)>;
  using Listener = std::function<void(VKButton& button)>;
  static constexpr float kCancelDistance = 22;

  // The title of a state as a rich label shows it; what is absent stays as the label has it.
  struct TitleProperties {
    std::optional<float> fontSize;
    std::optional<pf::Color3B> fontColor;
    std::optional<std::string> shadow;
    std::optional<std::string> text;
  };

  // Parameter isSwallowTouches (true when absent): whether a claimed touch is kept from the nodes below.
  explicit VKButton(const pf::Table& params = pf::Table::object());

  // Backgrounds and label centred on a button of the size; without a pressed or disabled node the
  // normal one serves. A rich-label title switches to one element per run.
  static VKButtonPtr createWithNode(const pf::Size& size, const pf::NodePtr& normal, const pf::NodePtr& pressed = nullptr,
                                    const pf::NodePtr& disabled = nullptr, const pf::NodePtr& selected = nullptr,
                                    const pf::NodePtr& label = nullptr, bool swallowTouches = true);

  // The setters store the node only (a subclass adds its own nodes as children first).
  const pf::NodePtr& getNormalBackground() const { return normalBackground_; }
  VKButton& setNormalBackground(const pf::NodePtr& node);
  const pf::NodePtr& getOnBackground() const { return onBackground_; }
  VKButton& setOnBackground(const pf::NodePtr& node);
  const pf::NodePtr& getDisBackground() const { return disBackground_; }
  const pf::NodePtr& getSelectedBackground() const { return selectedBackground_; }
  VKButton& setSelectedBackground(const pf::NodePtr& node);
  const pf::NodePtr& getLabel() const { return label_; }
  VKButton& setLabel(const pf::NodePtr& node);

  bool getEnabled() const { return enabled_; }
  VKButton& setEnabled(bool enabled);
  bool getSelected() const { return selected_; }
  VKButton& setSelected(bool selected);
  const ClickedListener& getClickedListener() const { return clickedListener_; }
  VKButton& setClickedListener(ClickedListener listener);
  VKButton& onButtonClicked(ClickedListener listener) { return setClickedListener(std::move(listener)); }
  const Listener& getPressedListener() const { return pressedListener_; }
  VKButton& setPressedListener(Listener listener);
  VKButton& setPressedEndedListener(Listener listener);
  std::optional<float> getOnScale() const { return onScale_; }
  VKButton& setOnScale(std::optional<float> scale);
  const std::string& getState() const { return state_; }

  VKButton& setTitleForState(const std::string& text, const std::string& state = kNormalButtonState);
  std::optional<std::string> getTitleForState(const std::string& state) const;
  VKButton& setTitlePropertiesForState(const TitleProperties& properties, const std::string& state = kNormalButtonState);
  std::optional<TitleProperties> getTitlePropertiesForState(const std::string& state) const;
  VKButton& updateTitleState(const std::string& state);

  // The click sound, "sound/click." and the platform's audio suffix (silent with effects off).
  static void playButtonEffect();
  // The hit test; subclasses may narrow it.
  virtual bool containsWorldPoint(const pf::Vec2& worldPoint) const;

 private:
  bool touchBegan(const pf::Touch& touch);
  void touchMoved(const pf::Touch& touch);
  void touchEnded(const pf::Touch& touch);
  const char* restingState() const { return selected_ ? kSelectedButtonState : kNormalButtonState; }
  void applyTitle(const std::string& state);

  pf::NodePtr normalBackground_;
  pf::NodePtr onBackground_;
  pf::NodePtr disBackground_;
  pf::NodePtr selectedBackground_;
  pf::NodePtr label_;
  bool enabled_ = true;
  bool selected_ = false;
  std::string state_ = kNormalButtonState;
  std::map<std::string, std::string> stateTitleDict_;
  std::map<std::string, TitleProperties> stateTitlePropertiesDict_;
  std::optional<float> onScale_;
  std::optional<pf::Vec2> startPos_;
  ClickedListener clickedListener_;
  Listener pressedListener_;
  Listener pressedEndedListener_;
  pf::TouchListenerPtr touchListener_;
};

}  // namespace mj
