/*
 * Stacks a clipped area for pages, a border above it and a loading indicator above both, and
 * switches what is seen by visibility. The retry panel is built with the layer, inside the clipped
 * area and under the pages, while the indicator is built on first use. showFailLayer keeps the
 * record that a click on the reload button hands to the target, and addNode forgets it.
 */
#include "ui/views/activity/SpecialActivityRootLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/activity/ActivityArt.h"

namespace mj {
namespace {

constexpr int kFailZ = 1;
constexpr int kPageZ = 2;

pf::LabelPtr label(const std::string& text, float size, const pf::Color4B& colour) {
  auto made = pf::Label::createWithSystemFont(text, "", size);
  made->setTextColor(colour);
  return made;
}

}  // namespace

SpecialActivityRootLayer::SpecialActivityRootLayer(const pf::Table& params) : NodeBase(params) {
  ActivityArt::load();
  const pf::Table& size = pf::TableReader::field(params, "size");
  const pf::Size own(pf::TableReader::fieldOr(size, "width", 676.f), pf::TableReader::fieldOr(size, "height", 460.f));
  setContentSize(own);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // At the default 676 × 460 the clip is 676 × 455, while the border is 676 × 466 and centred, so
  // it reaches 3 beyond the layer at top and bottom.
  clippingNode_ = pf::ClippingRectangleNode::create(pf::Rect(0, 0, own.width, own.height - 5));
  clippingNode_->setContentSize(pf::Size(own.width, own.height - 5));
  addChild(clippingNode_, 0);
  auto frame = pf::Scale9Sprite::create(ActivityArt::kHostFrame, pf::Rect(16, 16, 16, 16));
  frame->setPreferredSize(pf::Size(own.width, own.height + 6));
  frame->setPosition(own.width / 2, own.height / 2);
  addChild(frame, 1);
  buildFailLayer();
}

void SpecialActivityRootLayer::buildFailLayer() {
  const pf::Size own = getContentSize();
  failLayer_ = pf::Node::create();
  failLayer_->setContentSize(own);
  auto text = label(kFailText, 24, pf::Color4B(0x71, 0x38, 0x15, 255));
  text->setPosition(own.width / 2, own.height / 2 + 40);
  failLayer_->addChild(text);
  reloadButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kReloadTitle);
  if (reloadButton_) {
    reloadButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    reloadButton_->setPosition(own.width / 2, own.height / 2 - 40);
    reloadButton_->setClickedListener([this](VKButton&, bool) { reloadOnClicked(); });
    failLayer_->addChild(reloadButton_);
  }
  failLayer_->setVisible(false);
  clippingNode_->addChild(failLayer_, kFailZ);
}

void SpecialActivityRootLayer::addNode(const pf::NodePtr& page) {
  if (page) {
    // Pages are told apart by tag alone: when a child already has the tag, the new page is dropped
    // and the old one shown. The retry panel is a child here too, so a match with it does not
    // count and the page is added. Other pages stay as they are.
    if (const pf::NodePtr same = clippingNode_->getChildByTag(page->getTag()); same && same != failLayer_) {
      same->setVisible(true);
    } else {
      clippingNode_->addChild(page, kPageZ);
    }
  }
  // This also runs for a null page, which then only clears the failure. The loading indicator is
  // left alone, so the caller has to hide it.
  failLayer_->setVisible(false);
  failRecord_.reset();
}

void SpecialActivityRootLayer::showFailLayer(const pf::Table& record) {
  failRecord_ = record;
  failLayer_->setVisible(true);
  // The indicator is drawn above the clipped area and would cover the panel.
  hideLoadingLayer();
}

void SpecialActivityRootLayer::showLoadingLayer() {
  if (loadingNode_) {
    loadingNode_->setVisible(true);
    return;
  }
  const pf::Size own = getContentSize();
  loadingNode_ = pf::Node::create();
  loadingNode_->setPosition(own.width / 2, own.height / 2);
  auto spinner = pf::Sprite::create(ActivityArt::kSpinner);
  spinner->setPosition(0, 20);
  // 720 degrees a second, so two full turns each second without end.
  spinner->runAction(pf::RepeatForever::create(pf::RotateBy::create(1, 720)));
  loadingNode_->addChild(spinner);
  auto text = label(kLoadingText, 26, pf::Color4B(0x71, 0x38, 0x15, 255));
  text->setPosition(0, -50);
  loadingNode_->addChild(text);
  addChild(loadingNode_, 3);
}

void SpecialActivityRootLayer::hideLoadingLayer() {
  if (loadingNode_) loadingNode_->setVisible(false);
}

void SpecialActivityRootLayer::reloadOnClicked() {
  // The target may let go of this layer during the call; the local pointer keeps it alive until
  // the method returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<SpecialActivityHostTarget>()) {
    target->activityUpdateFialLayerOnClickedReload(*this, failRecord_.value_or(pf::Table::object()));
  }
}

}  // namespace mj
