/*
 * Builds a dialog window from its layout file and optional parts, all during construction. The
 * layout node's size becomes the window's size, and the title, ornament and close button are
 * placed from it. A tap on the close button goes to closeOnClicked, which passes it to the target
 * the owner sets afterwards; the frame itself hides nothing.
 */
#include "ui/views/package/PackageNormalFrame.h"

#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/base/TableReader.h"
#include "platform/ui/LayoutReader.h"

namespace mj {
namespace {

constexpr int kFrameZ = 0, kTitleZ = 1, kAdornZ = 2, kCloseZ = 3;
constexpr float kDefaultWidth = 800, kDefaultHeight = 558;
// The close picture of the shared dialog atlas, as the other package windows draw it.
constexpr const char* kCloseImage = "#btn_close.png";

}  // namespace

PackageNormalFramePtr PackageNormalFrame::create(const pf::Table& params) {
  return std::make_shared<PackageNormalFrame>(params);
}

PackageNormalFrame::PackageNormalFrame(const pf::Table& params) {
  // The title and ornament are looked up as atlas frames, so the plist is registered before the
  // layout is built.
  KitAtlas::addPlist(kPlist);
  initLayout(params);
}

void PackageNormalFrame::initLayout(const pf::Table& params) {
  resourceNode_ = pf::LayoutReader::createNode(kLayoutFile);
  // A missing layout leaves an empty window of the usual size rather than no window.
  if (!resourceNode_) {
    resourceNode_ = pf::Node::create();
    resourceNode_->setContentSize(pf::Size(kDefaultWidth, kDefaultHeight));
  }
  addChild(resourceNode_, kFrameZ);
  const pf::Size size = resourceNode_->getContentSize();
  setContentSize(size);
  const std::string titleFile = pf::TableReader::fieldOr(params, "titleFile", std::string());
  if (!titleFile.empty()) {
    title_ = pf::Sprite::create("#" + titleFile);
    title_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // Centred on the top edge, half of the title stands above the window. With a height of 558 it
    // sits at y 558 and the ornament 30 lower, at 528.
    title_->setPosition(size.width / 2, size.height);
    addChild(title_, kTitleZ);
  }
  const std::string adorn = pf::TableReader::fieldOr(params, "titleAdorn", std::string());
  if (!adorn.empty()) {
    adorn_ = pf::Sprite::create("#" + adorn);
    adorn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    adorn_->setPosition(size.width / 2, size.height - kAdornBelow);
    addChild(adorn_, kAdornZ);
  }
  if (pf::TableReader::fieldOr(params, "showCloseNode", false)) {
    closeButton_ = ButtonHelper::createScaleButton(pf::Sprite::create(kCloseImage), kClosePressScale);
    closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    closeButton_->setPosition(size.width, size.height);
    closeButton_->setClickedListener([this](VKButton& button, bool) { closeOnClicked(button); });
    addChild(closeButton_, kCloseZ);
  }
}

void PackageNormalFrame::closeOnClicked(VKButton&) {
  // Nothing happens when the target is unset or is not a FrameCloseTarget.
  if (auto target = target_.as<FrameCloseTarget>()) target->frameNodeDidClickedClose(*this);
}

}  // namespace mj
