/*
 * Builds a dialog window from layers stacked by z: background 0, bottom corners 1, border 2, title
 * 3, close button 4. The content size and the presence of the title node decide the window's size;
 * updateLayout derives the positions and stretched sizes from them. Code that changes either one
 * must run updateLayout afterwards, as the setters here do.
 */
#include "ui/uikit/FrameNode.h"

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kTitleBarHeight = 54;
// The total over both sides, so half of it, 4, is left free at each side of the bar.
constexpr float kTitleBarInset = 8;
constexpr float kTitleFontSize = 36;
constexpr float kCloseScale = 1.06f;
constexpr const char* kTitledBackground = "#public_frame_bg6.png";
constexpr const char* kCornerImage = "#public_frame_bg6.png";
constexpr const char* kTitleBarImage = "#public_frame_top_bg1.png";

// A size {width, height}; a missing side is 0.
pf::Size sizeOf(const pf::Table& size) {
  return pf::Size(pf::TableReader::fieldOr<float>(size, "width", 0),
                  pf::TableReader::fieldOr<float>(size, "height", 0));
}

// Accepts the name with or without the mark of an atlas frame: "a.png" and "#a.png" both give
// "#a.png".
std::string atlasFrame(const std::string& name) { return name.starts_with("#") ? name : "#" + name; }

pf::Scale9SpritePtr stretched(const std::string& image, pf::Node& parent, int z) {
  auto sprite = pf::Scale9Sprite::create(image);
  sprite->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  parent.addChild(sprite, z);
  return sprite;
}

}  // namespace

FrameNode::FrameNode(const pf::Table& params) : DialogFrameBase(params) {
  const std::string title = pf::TableReader::fieldOr(params, "title", "");
  const std::string bgImage = pf::TableReader::fieldOr(params, "bgImage", "");
  // The background picture and the bottom corners follow the title given at construction only.
  bg_ = stretched(!bgImage.empty() ? atlasFrame(bgImage)
                  : !title.empty() ? kTitledBackground
                                   : ImageResConfig::PUBLIC_FRAME_BG3_PNG,
                  *this, 0);
  if (!title.empty()) {
    leftBottomBg_ = pf::Sprite::create(kCornerImage);
    leftBottomBg_->setFlippedX(true);
    leftBottomBg_->setAnchorPoint(pf::Vec2(0, 0));
    addChild(leftBottomBg_, 1);
    rightBottomBg_ = pf::Sprite::create(kCornerImage);
    rightBottomBg_->setAnchorPoint(pf::Vec2(1, 0));
    addChild(rightBottomBg_, 1);
  }
  frame_ = stretched(ImageResConfig::PUBLIC_FRAME_BIAN1_PNG, *this, 2);
  containerSize_ = sizeOf(pf::TableReader::field(params, "containerSize"));
  // The background, the border and the container size must be set by now, because setTitle and
  // setShowCloseNode run updateLayout, which uses both sprites without a check.
  if (!title.empty()) setTitle(title);
  if (params.is_object() && params.value("showCloseNode", false)) setShowCloseNode(true);
  updateLayout();
}

void FrameNode::setContainerSize(const std::optional<pf::Size>& size) {
  containerSize_ = size.value_or(pf::Size());
  updateLayout();
}

void FrameNode::setTitle(const std::string& title) {
  if (title.empty()) {
    if (!titleNode_) return;
    removeChild(titleNode_);
    titleNode_.reset();
    titleBg_.reset();
    titleLabel_.reset();
    // Without the title node the top margin falls back from 75 to 40, so the window shrinks by 35.
    updateLayout();
    return;
  }
  if (!titleNode_) {
    titleNode_ = pf::Node::create();
    addChild(titleNode_, 3);
    titleBg_ = pf::Scale9Sprite::create(kTitleBarImage, pf::Rect(30, 1, 480, 1));
    titleBg_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    titleNode_->addChild(titleBg_);
    titleLabel_ = pf::Label::createWithSystemFont("", "", kTitleFontSize);
    titleLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    titleLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
    titleLabel_->enableShadow(pf::Color4B(0, 0, 0, 160), pf::Size(2, -2));
    titleNode_->addChild(titleLabel_, 1);
    updateLayout();
  }
  // Replacing one title with another ends here with only the text changed, since the layout
  // depends on the title node and not on its text.
  titleLabel_->setString(title);
}

void FrameNode::setShowCloseNode(bool show) {
  if (!show) {
    if (closeNode_) removeChild(closeNode_);
    closeNode_.reset();
    closeButton_.reset();
    return;
  }
  // A second request to show keeps the existing button, so no duplicate is stacked on it.
  if (closeNode_) return;
  closeNode_ = pf::Node::create();
  addChild(closeNode_, 4);
  closeButton_ = ButtonHelper::createScaleButton(pf::Sprite::create(ImageResConfig::BTN_CLOSE_PNG), kCloseScale);
  closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  closeButton_->setClickedListener([this](VKButton&, bool) { closeOnClicked(); });
  closeNode_->addChild(closeButton_);
  updateLayout();
}

void FrameNode::updateLayout() {
  const float top = titleNode_ ? kTitleMargin : kMargin;
  // A container of 600 × 400 gives 680 × 480 without a title and 680 × 515 with one (400 + 40 +
  // 75).
  const pf::Size whole(containerSize_.width + 2 * kMargin, containerSize_.height + kMargin + top);
  setContentSize(whole);
  const pf::Vec2 centre(whole.width / 2, whole.height / 2);
  for (const auto& sprite : {bg_, frame_}) {
    sprite->setPreferredSize(whole);
    sprite->setPosition(centre);
  }
  if (leftBottomBg_) leftBottomBg_->setPosition(0, 0);
  if (rightBottomBg_) rightBottomBg_->setPosition(whole.width, 0);
  if (titleNode_) {
    // The bar's top edge sits at the frame's inner edge, half the side inset below the top.
    titleNode_->setPosition(whole.width / 2, whole.height - kTitleBarInset / 2 - kTitleBarHeight / 2);
    // In a window of 680 × 515 the bar is 672 wide and its centre lies at y = 515 - 4 - 27 = 484,
    // so it covers 457 to 511.
    titleBg_->setPreferredSize(pf::Size(whole.width - kTitleBarInset, kTitleBarHeight));
  }
  // The button is centred on this node, so it straddles the window's top right corner and part of
  // it lies outside the window.
  if (closeNode_) closeNode_->setPosition(whole.width, whole.height);
}

}  // namespace mj
