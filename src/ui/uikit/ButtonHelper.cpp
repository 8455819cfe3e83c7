/*
 * Turns rows of the button table, image names and ready-made nodes into buttons. A typed button
 * goes from its id to a row, then to four state looks, a measured title and the state backgrounds,
 * which are all handed to one VKButton; an auto button is the same button with a timing child on
 * it. The scale and push variants meet in createScaleButtonEx, which takes nodes instead of a row.
 * Table buttons and the switch load their atlas before they create a sprite, because their
 * pictures come from it.
 */
#include "ui/uikit/ButtonHelper.h"

#include <algorithm>

#include "services/configs/PlistResConfig.h"
#include "services/configs/fromExcel/ButtonConfig.h"
#include "ui/uikit/AutoNode.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kDefaultFontSize = 30;
constexpr const char* kDefaultColour = "#ffffff";
constexpr float kPressedScale = 1.1f;

// One state's look from the row's columns; the pressed, disabled and selected states take the normal
// state's values for what they leave out (except the image).
struct StateLook {
  // Empty when the row names no image. It is not inherited from the normal state, so background()
  // then returns null for this state.
  std::string image;
  pf::Color3B tint;
  float fontSize = kDefaultFontSize;
  pf::Color3B fontColor;
  std::optional<std::string> shadow;
};

// `normal` is null while the normal state itself is read, and the fixed defaults apply; for the
// other states it must point to the finished normal look.
StateLook readLook(const pf::Table& row, const std::string& prefix, const StateLook* normal) {
  StateLook look;
  look.image = pf::TableReader::fieldOr(row, prefix + "Image", "");
  const std::string tint = pf::TableReader::fieldOr(row, prefix + "ImageColor", "");
  const std::string fontColor = pf::TableReader::fieldOr(row, prefix + "FontColor", "");
  // For the normal state an empty column reads as white, and a text that does not convert gives a
  // default Color3B. For the other states a text that does not convert gives the normal tint.
  look.tint = RichLabel::convertColor(tint.empty() ? (normal ? "" : kDefaultColour) : tint)
                  .value_or(normal ? normal->tint : pf::Color3B());
  look.fontColor = RichLabel::convertColor(fontColor.empty() ? (normal ? "" : kDefaultColour) : fontColor)
                       .value_or(normal ? normal->fontColor : pf::Color3B());
  look.fontSize = pf::TableReader::fieldOr(row, prefix + "FontSize", normal ? normal->fontSize : kDefaultFontSize);
  const std::string shadow = pf::TableReader::fieldOr(row, prefix + "Shadow", "");
  // An empty text counts as left out, so a state cannot switch off a shadow that the normal state
  // has.
  look.shadow = !shadow.empty() ? std::optional<std::string>(shadow) : (normal ? normal->shadow : std::nullopt);
  return look;
}

pf::NodePtr background(const StateLook& look, const pf::Size& size) {
  if (look.image.empty()) return nullptr;
  auto sprite = pf::Scale9Sprite::create(look.image);
  sprite->setPreferredSize(size);
  sprite->setColor(look.tint);
  return sprite;
}

pf::NodePtr spriteOrNone(const std::optional<std::string>& name) {
  return name && !name->empty() ? pf::NodePtr(pf::Sprite::create(*name)) : nullptr;
}

}  // namespace

VKButtonPtr ButtonHelper::createButtonWithType(int typeId, const ButtonTitle& title, std::optional<float> width,
                                               bool swallowTouches) {
  const pf::Table* row = BottonConfig().get().find(typeId);
  return row ? createButtonWithConfig(*row, title, width, swallowTouches) : nullptr;
}

VKButtonPtr ButtonHelper::createButtonWithConfig(const pf::Table& row, const ButtonTitle& title, std::optional<float> width,
                                                 bool swallowTouches) {
  // The kit's buttons draw from the common button atlas, whichever screen makes them.
  KitAtlas::addPlist(PlistResConfig::BUTTON_PLIST);
  const StateLook normal = readLook(row, "normal", nullptr);
  // The order normal, on, disabled, selected is shared by the looks, the titles, the backgrounds
  // passed to createWithNode and the state names. The loop at the end pairs them by index, so a
  // reordering has to be made in all of them.
  const StateLook looks[] = {normal, readLook(row, "on", &normal), readLook(row, "dis", &normal),
                             readLook(row, "selected", &normal)};
  const std::string titles[] = {title.normal, title.on.value_or(title.normal), title.disabled.value_or(title.normal),
                                title.selected.value_or(title.normal)};

  auto label = RichLabel::create(pf::Table{{"fontSize", normal.fontSize}});
  label->getDefaults().fontColor = normal.fontColor;
  label->getDefaults().shadow = normal.shadow;
  label->setString(title.normal);

  // Only the normal title is measured; a longer text for another state does not widen the button.
  // With a padding of 30 and a least width of 150, a title 120 wide gives max(180, 150) = 180 and
  // one 60 wide gives max(120, 150) = 150. A width from the caller skips both rules.
  const float w =
      width.value_or(std::max(label->getSize().width + 2 * pf::TableReader::fieldOr<float>(row, "minPaddingX", 0),
                              pf::TableReader::fieldOr<float>(row, "minWidth", 0)));
  const pf::Size size(w, pf::TableReader::fieldOr<float>(row, "height", 0));
  auto button = VKButton::createWithNode(size, background(looks[0], size), background(looks[1], size),
                                         background(looks[2], size), background(looks[3], size), label, swallowTouches);
  // A column that is missing or not a number leaves the scale unset instead of passing on 0.
  const auto onScale = row.find("onScale");
  button->setOnScale(onScale != row.end() && onScale->is_number() ? std::optional<float>(onScale->get<float>()) : std::nullopt);
  const char* states[] = {kNormalButtonState, kOnButtonState, kDisabledButtonState, kSelectedButtonState};
  for (int i = 0; i < 4; ++i)
    button->setTitlePropertiesForState({looks[i].fontSize, looks[i].fontColor, looks[i].shadow, titles[i]}, states[i]);
  return button;
}

VKButtonPtr ButtonHelper::createAutoButtonWithType(int typeId, const ButtonTitle& title, std::optional<float> width,
                                                   std::optional<float> seconds, bool swallowTouches) {
  VKButtonPtr button = createButtonWithType(typeId, title, width, swallowTouches);
  // An unknown type gives no button, so there is nothing to attach the timer to. Absent seconds
  // count as 0.
  if (button) button->addChild(std::make_shared<AutoNode>(button, seconds.value_or(0)));
  return button;
}

VKButtonPtr ButtonHelper::createScaleButton(const pf::NodePtr& node, float scale, std::optional<pf::Size> size,
                                            bool swallowTouches) {
  return createScaleButtonEx(node, nullptr, nullptr, scale, size, swallowTouches);
}

VKButtonPtr ButtonHelper::createScaleButtonEx(const pf::NodePtr& normal, const pf::NodePtr& pressed,
                                              const pf::NodePtr& disabled, float scale, std::optional<pf::Size> size,
                                              bool swallowTouches) {
  // The argument of value_or is evaluated even when a size is given, so `normal` must not be null
  // in either case.
  auto button = VKButton::createWithNode(size.value_or(normal->getContentSize()), normal, pressed, disabled, nullptr,
                                         nullptr, swallowTouches);
  button->setOnScale(scale);
  return button;
}

VKButtonPtr ButtonHelper::createPushButton(const PushButtonImages& images, float scale, std::optional<pf::Size> size,
                                           bool swallowTouches) {
  return createScaleButtonEx(pf::Sprite::create(images.normal), spriteOrNone(images.pressed), spriteOrNone(images.disabled),
                             scale, size, swallowTouches);
}

pf::ButtonPtr ButtonHelper::createImageTitleButton(const PushButtonImages& images, const std::optional<std::string>& titleImage,
                                                   float rotation,
                                                   std::function<void(pf::Widget&, pf::TouchEventType)> callback) {
  auto button = pf::Button::create(images.normal, images.pressed.value_or(""), images.disabled.value_or(""));
  // The engine's own press effect is off because the listener below sets the scale itself.
  button->setPressedActionEnabled(false);
  button->setRotation(rotation);
  if (titleImage) {
    auto title = pf::Sprite::create(*titleImage);
    title->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    // The title inherits the button's rotation and adds the same angle again: at 180 the two make
    // 360, and the title stands upright on a turned button.
    title->setRotation(rotation);
    button->addChild(title);
  }
  button->addTouchEventListener([callback = std::move(callback)](pf::Widget& widget, pf::TouchEventType type) {
    if (type == pf::TouchEventType::Began) widget.setScale(kPressedScale);
    if (type != pf::TouchEventType::Ended && type != pf::TouchEventType::Canceled) return;
    // The scale goes back to 1 on a cancelled touch too, or the button would stay enlarged. It is
    // an absolute value, so another scale set on the button is lost after the first press.
    widget.setScale(1);
    if (type != pf::TouchEventType::Ended) return;
    VKButton::playButtonEffect();
    if (callback) callback(widget, type);
  });
  return button;
}

VKSwitchButtonPtr ButtonHelper::createSwitchButton() {
  // Its dot and frame are the settings atlas's, which not every screen with a switch loads.
  KitAtlas::addPlist(kSwitchAtlas);
  const pf::Size track(174, 64);
  auto empty = [&] {
    auto node = pf::Node::create();
    node->setContentSize(track);
    return node;
  };
  auto thumb = pf::Node::create();
  // The thumb's width sets how far the dot travels: 174 - 114 = 60, so a dot at x = 57, the
  // thumb's middle, ends at 117.
  thumb->setContentSize(pf::Size(114, 0));
  auto dot = pf::Sprite::create("#btn_set_dot.png");
  dot->setPosition(57, 0);
  thumb->addChild(dot);
  auto frame = pf::Node::create();
  frame->addChild(pf::Sprite::create("#btn_set_bg.png"));
  return VKSwitchButton::create(empty(), empty(), empty(), thumb, nullptr, frame, nullptr);
}

}  // namespace mj
