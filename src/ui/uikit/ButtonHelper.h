#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/uikit/VKButton.h"
#include "ui/uikit/VKSwitchButton.h"
#include "platform/base/Table.h"
#include "platform/ui/Button.h"

namespace mj {

// A button title: one text for every state, or one per state where absent ones take the normal text.
struct ButtonTitle {
  ButtonTitle(std::string text = "") : normal(std::move(text)) {}  // NOLINT: a text is a title
  ButtonTitle(const char* text) : normal(text) {}                   // NOLINT
  std::string normal;
  std::optional<std::string> on, disabled, selected;
};

// Image names of a push button; absent ones fall back to the normal image.
struct PushButtonImages {
  std::string normal;
  std::optional<std::string> pressed, disabled;
};

// Builds the program's buttons: standard looks from the button table, countdown buttons, scale
// buttons from nodes or images, the engine's image button, and the settings switch.
class ButtonHelper {
 public:
  // Nothing when the table has no row of the type.
  static VKButtonPtr createButtonWithType(int typeId, const ButtonTitle& title, std::optional<float> width = std::nullopt,
                                          bool swallowTouches = true);
  // Without a width the button is as wide as its title plus the side space, at least the least width.
  static VKButtonPtr createButtonWithConfig(const pf::Table& row, const ButtonTitle& title,
                                            std::optional<float> width = std::nullopt, bool swallowTouches = true);
  // A typed button that clicks itself (flag true) once `seconds` have passed after its scene entry.
  static VKButtonPtr createAutoButtonWithType(int typeId, const ButtonTitle& title, std::optional<float> width,
                                              std::optional<float> seconds, bool swallowTouches = true);
  static VKButtonPtr createScaleButton(const pf::NodePtr& node, float scale, std::optional<pf::Size> size = std::nullopt,
                                       bool swallowTouches = true);
  static VKButtonPtr createScaleButtonEx(const pf::NodePtr& normal, const pf::NodePtr& pressed, const pf::NodePtr& disabled,
                                         float scale, std::optional<pf::Size> size = std::nullopt, bool swallowTouches = true);
  static VKButtonPtr createPushButton(const PushButtonImages& images, float scale, std::optional<pf::Size> size = std::nullopt,
                                      bool swallowTouches = true);
  // The engine's own button, rotated; it grows to 1.1 while pressed and on a click plays the click
  // sound and then calls the callback.
  static pf::ButtonPtr createImageTitleButton(const PushButtonImages& images, const std::optional<std::string>& titleImage,
                                              float rotation, std::function<void(pf::Widget&, pf::TouchEventType)> callback);
  // The atlas of the switch's dot and frame.
  static constexpr const char* kSwitchAtlas = "res/texture/table_setting.plist";
  // The settings switch: 174 × 64, its dot sliding between x = 57 (off) and 117 (on); starts off.
  // Loads the switch's atlas through the running screen.
  static VKSwitchButtonPtr createSwitchButton();
};

}  // namespace mj
