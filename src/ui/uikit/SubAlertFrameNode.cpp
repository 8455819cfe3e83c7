/*
 * Assembles a window frame from its parameters, all of it in the constructor. Every part hangs on
 * inner_ and is stacked by z order: background at 0, corner ornament and panel at 1, title at 2,
 * close button at 3. A tap on the close button goes to the inherited closeOnClicked, while
 * getNormalRichLabel is a separate helper that uses no frame state.
 */
#include "ui/uikit/SubAlertFrameNode.h"

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

const pf::Size kDefaultSize(958, 567);
const pf::Size kPanelSize(924, 460);
constexpr float kCloseScale = 1.06f;

// The centre anchor means that callers must position the result by its middle.
pf::Scale9SpritePtr stretched(const std::string& image, const pf::Rect& insets, const pf::Size& size) {
  auto sprite = pf::Scale9Sprite::create(image, insets);
  sprite->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  sprite->setPreferredSize(size);
  return sprite;
}

}  // namespace

SubAlertFrameNode::SubAlertFrameNode(const pf::Table& params) : DialogFrameBase(params) {
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  const auto sizeIt = p.find("size");
  // The default applies only when size is missing or not an object. A side left out of a given
  // object reads as 0, so {width: 800} means 800 by 0.
  const pf::Size size = sizeIt != p.end() && sizeIt->is_object()
                            ? pf::Size(sizeIt->value("width", 0.0f), sizeIt->value("height", 0.0f))
                            : kDefaultSize;
  setContentSize(size);
  inner_ = pf::Node::create();
  inner_->setContentSize(size);
  addChild(inner_);

  auto bg = stretched("#alert_frame_07.png", pf::Rect(479, 85, 1, 1), size);
  bg->setPosition(size.width / 2, size.height / 2);
  inner_->addChild(bg, 0);
  auto corner = pf::Sprite::create("#alert_frame_08.png");
  corner->setAnchorPoint(pf::Vec2(0, 1));
  corner->setPosition(0, size.height);
  inner_->addChild(corner, 1);
  const std::string titleUrl = p.value("titleUrl", std::string());
  if (!titleUrl.empty()) {
    title_ = pf::Sprite::create(titleUrl);
    title_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    title_->setPosition(size.width / 2, size.height);
    inner_->addChild(title_, 2);
  }
  // The panel keeps its fixed 924 by 460 whatever the window's size. In the default window the
  // side margin is (958 - 924) / 2 = 17, which puts the panel's centre at a height of 17 + 230 =
  // 247.
  if (p.value("showFrameBg", false)) {
    frameBg_ = stretched("image/alert/alert_frame_01.png", pf::Rect(12, 12, 1, 1), kPanelSize);
    // Centred across, with the side margin below it.
    frameBg_->setPosition(size.width / 2, (size.width - kPanelSize.width) / 2 + kPanelSize.height / 2);
    inner_->addChild(frameBg_, 1);
  }
  if (!p.value("hideClose", false)) {
    closeBtn_ = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), kCloseScale);
    closeBtn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // Centred on the top right corner, so the button reaches beyond the window's edges on both
    // sides.
    closeBtn_->setPosition(size.width, size.height);
    closeBtn_->setClickedListener([this](VKButton&, bool) { closeOnClicked(); });
    inner_->addChild(closeBtn_, 3);
  }
}

void SubAlertFrameNode::onEnter() {
  DialogFrameBase::onEnter();
  NodeHelpers::setBlock(*inner_, true);
}

RichLabelPtr SubAlertFrameNode::getNormalRichLabel(const std::string& text, pf::Node& parent, float fontSize,
                                                   const std::string& align) {
  auto label = RichLabel::create(pf::Table{{"fontSize", fontSize}, {"fontColor", "#ffffff"}, {"align", align}});
  parent.addChild(label, 10);
  label->setString(text);
  return label;
}

}  // namespace mj
