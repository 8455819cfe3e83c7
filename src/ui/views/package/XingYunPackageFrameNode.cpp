/*
 * Draws the dialog's window once, in the constructor, from a record whose missing fields fall back
 * to defaults, and passes a close press to the target. The layers stack as backdrop, frame
 * picture, title, close button.
 */
#include "ui/views/package/XingYunPackageFrameNode.h"

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/views/package/PackageDialogSupport.h"

namespace mj {
namespace {

// Taken off on each side, so a 696 × 544 frame gets a 672 × 520 backdrop that stays under the rim.
constexpr float kInset = 12;

}  // namespace

XingYunPackageFrameNode::XingYunPackageFrameNode(const pf::Table& record) {
  using pf::TableReader;
  const pf::Table& size = TableReader::field(record, "frameSize");
  const pf::Size frame(TableReader::fieldOr(size, "width", kDefaultWidth), TableReader::fieldOr(size, "height", kDefaultHeight));
  setContentSize(frame);
  // Only the 16 × 16 middle stretches both ways; the corners around it keep their shape at every
  // window size.
  auto picture = pf::Scale9Sprite::create("#package_public_frame.png", pf::Rect(40, 40, 16, 16));
  picture->setContentSize(frame);
  picture->setAnchorPoint(pf::Vec2(0, 0));
  addChild(picture, 1);
  // The rim is open: a backdrop fills it.
  auto backdrop = pf::LayerColor::create(pf::Color4B(86, 22, 70, 255), frame.width - 2 * kInset, frame.height - 2 * kInset);
  backdrop->setPosition(kInset, kInset);
  addChild(backdrop, 0);
  const std::string title = TableReader::fieldOr(record, "titleTxt", std::string());
  // With an empty title no label is made and getTitle returns null.
  if (!title.empty()) {
    title_ = pf::Label::createWithSystemFont(title, "", 40);
    title_->setTextColor(pf::Color4B(112, 57, 21, 255));
    title_->enableOutline(pf::Color4B(112, 57, 21, 255), 1);  // drawn bold
    title_->setPosition(frame.width / 2, frame.height - 36);
    addChild(title_, 2);
  }
  if (TableReader::fieldOr(record, "showCloseNode", false)) {
    close_ = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), PackageDialogSupport::kPressedScale);
    close_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    close_->setPosition(frame.width - 20, frame.height - 20);
    close_->setClickedListener([this](VKButton&, bool) { closeOnClicked(); });
    addChild(close_, 3);
  }
}

void XingYunPackageFrameNode::closeOnClicked() {
  // The target is looked up at the press, so it may be set after construction; without a fitting
  // one the press does nothing.
  if (auto target = target_.as<FrameCloseTarget>()) target->frameNodeDidClickedClose(*this);
}

}  // namespace mj
