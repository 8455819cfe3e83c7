/*
 * Builds a dialog window from layers stacked by z-order: frame 0, backdrop 1, title picture 2,
 * close button 3. The constructor creates the pieces and updateLayout derives every size and
 * position from containerSize_, so each setter changes its own state and then lays out again.
 * Frame and backdrop exist from construction on, while the title picture and close node may be
 * null.
 */
#include "ui/uikit/PackageAlertFrameNode.h"

#include <algorithm>

#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr std::uint8_t kBackdropAlpha = 216;  // 85 % opaque
constexpr float kCloseScale = 1.06f;

}  // namespace

PackageAlertFrameNode::PackageAlertFrameNode(const pf::Table& params) : DialogFrameBase(params) {
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  bg_ = pf::Scale9Sprite::create("#alert_public_f_01.png");
  bg_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(bg_, 0);
  backdrop_ = pf::LayerColor::create(pf::Color4B(255, 250, 240, kBackdropAlpha));
  addChild(backdrop_, 1);
  const std::string titleImage = p.value("titleImage", std::string());
  if (!titleImage.empty()) {
    titleBg_ = pf::Sprite::create(titleImage);
    titleBg_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    addChild(titleBg_, 2);
  }
  const auto size = p.find("containerSize");
  if (size != p.end() && size->is_object())
    containerSize_ = pf::Size(size->value("width", 0.0f), size->value("height", 0.0f));
  // This must follow the creation of bg_ and backdrop_, because setShowCloseNode runs
  // updateLayout, which uses both unchecked.
  if (p.value("showCloseNode", false)) setShowCloseNode(true);
  updateLayout();
}

void PackageAlertFrameNode::setContainerSize(const std::optional<pf::Size>& size) {
  containerSize_ = size.value_or(pf::Size());
  updateLayout();
}

void PackageAlertFrameNode::setShowCloseNode(bool show) {
  // closeNode_ itself records whether the button is shown, so a repeated call changes nothing.
  if (show == (closeNode_ != nullptr)) return;
  if (!show) {
    removeChild(closeNode_);
    closeNode_.reset();
    return;
  }
  closeNode_ = pf::Node::create();
  auto button = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), kCloseScale);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setClickedListener([this](VKButton&, bool) { closeOnClicked(); });
  closeNode_->addChild(button);
  addChild(closeNode_, 3);
  updateLayout();
}

void PackageAlertFrameNode::updateLayout() {
  // For a 600 × 400 container the backdrop is 576 × 375 at (12, 13): 12 off each side and the top,
  // 13 off the bottom. Containers smaller than the insets give 0, not a negative size.
  const pf::Size& size = containerSize_;
  setContentSize(size);
  bg_->setPreferredSize(size);
  bg_->setPosition(size.width / 2, size.height / 2);
  // The backdrop leaves the side inset at the top as well.
  backdrop_->setContentSize(pf::Size(std::max(0.0f, size.width - 2 * kSideInset),
                                     std::max(0.0f, size.height - kBottomInset - kSideInset)));
  backdrop_->setPosition(kSideInset, kBottomInset);
  if (titleBg_) titleBg_->setPosition(size.width / 2, size.height);
  if (closeNode_) closeNode_->setPosition(size.width, size.height);
}

}  // namespace mj
