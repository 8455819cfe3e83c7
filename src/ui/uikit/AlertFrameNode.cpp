/*
 * Draws the standard dialog window from child nodes and keeps them in place when its size or title
 * changes. The constructor only stores the parameters and the size; create calls build afterwards,
 * so the virtual builders reach a subclass's versions. build chooses once between the titled and
 * the untitled set of children, and layout places whichever of them exist.
 */
#include "ui/uikit/AlertFrameNode.h"

#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kBarSideSpace = 26;
constexpr float kTitleBarHeight = 56;
constexpr float kTopBarHeight = 28;
constexpr float kTitleFontSize = 32;
constexpr float kCloseScale = 1.06f;

pf::Scale9SpritePtr bar(const char* image, float height, pf::Node& parent) {
  auto sprite = pf::Scale9Sprite::create(image);
  sprite->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Reads the parent's size, so frameSize has to be set before build runs. A frame 600 wide gets a
  // bar 574 wide, 13 short of each edge once centred.
  sprite->setPreferredSize(pf::Size(parent.getContentSize().width - kBarSideSpace, height));
  parent.addChild(sprite, 1);
  return sprite;
}

pf::SpritePtr ornament(bool left, pf::Node& parent) {
  auto sprite = pf::Sprite::create("#alert_title_zs.png");
  sprite->setFlippedX(left);
  // The anchor is the edge facing the title, so layout needs no image width to place the ornament.
  sprite->setAnchorPoint(pf::Vec2(left ? 1.0f : 0.0f, 0.5f));
  parent.addChild(sprite, 2);
  return sprite;
}

}  // namespace

AlertFrameNode::AlertFrameNode(const pf::Table& params)
    : DialogFrameBase(params), params_(params.is_object() ? params : pf::Table::object()) {
  // Without a frameSize table the content size is left alone; a missing width or height counts as
  // 0.
  const auto size = params_.find("frameSize");
  if (size != params_.end() && size->is_object())
    setContentSize(pf::Size(size->value("width", 0.0f), size->value("height", 0.0f)));
}

void AlertFrameNode::build() {
  bg_ = newBgSprite();
  bg_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(bg_, 0);
  const std::string title = params_.value("title", std::string());
  if (!title.empty()) {
    titleBg_ = bar("#alert_title_big.png", kTitleBarHeight, *this);
    titleLabel_ = newTitleLabel(title);
    titleLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    addChild(titleLabel_, 3);
    leftOrnament_ = ornament(true, *this);
    rightOrnament_ = ornament(false, *this);
  } else {
    topBg_ = bar("#alert_title_small.png", kTopBarHeight, *this);
  }
  layout();
  if (params_.value("close", false) || params_.value("showCloseNode", false)) setShowCloseNode(true);
}

pf::NodePtr AlertFrameNode::newBgSprite() { return pf::Scale9Sprite::create("#alert_public_f_04.png"); }

VKButtonPtr AlertFrameNode::newCloseBtn() {
  auto button = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), kCloseScale);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setClickedListener([this](VKButton&, bool) { closeOnClicked(); });
  return button;
}

pf::LabelPtr AlertFrameNode::newTitleLabel(const std::string& title) {
  return pf::Label::createWithSystemFont(title, "", kTitleFontSize);
}

void AlertFrameNode::setShowCloseNode(bool show) {
  // Asking for the present state does nothing, so repeated calls cannot add a second button.
  if (show == (closeBtn_ != nullptr)) return;
  if (show) {
    closeBtn_ = newCloseBtn();
    addChild(closeBtn_, 4);
    layout();
  } else {
    removeChild(closeBtn_);
    closeBtn_.reset();
  }
}

void AlertFrameNode::showTopbg(bool show) {
  if (topBg_) topBg_->setVisible(show);
}

void AlertFrameNode::setTitle(const std::string& title) {
  if (!titleLabel_) return;
  titleLabel_->setString(title);
  layout();
}

void AlertFrameNode::resetFrameSize(float width, float height) {
  setContentSize(pf::Size(width, height));
  layout();
}

void AlertFrameNode::layout() {
  const pf::Size size = getContentSize();
  // bg_ is used unchecked: an overridden newBgSprite must return a node.
  bg_->setContentSize(size);
  bg_->setPosition(size.width / 2, size.height / 2);
  if (topBg_) topBg_->setPosition(size.width / 2, size.height - kTopBarBelowTop);
  if (titleBg_) {
    const float y = size.height - kTitleBarBelowTop;
    titleBg_->setPosition(size.width / 2, y);
    titleLabel_->setPosition(size.width / 2, y);
    // Measured after the text is set. In a frame 600 wide, a title 100 wide puts the ornaments'
    // inner edges at 245 and 355.
    const float half = titleLabel_->getContentSize().width / 2;
    leftOrnament_->setPosition(size.width / 2 - half - kOrnamentGap, y);
    rightOrnament_->setPosition(size.width / 2 + half + kOrnamentGap, y);
  }
  if (closeBtn_) closeBtn_->setPosition(size.width, size.height);
}

}  // namespace mj
