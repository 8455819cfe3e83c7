/*
 * Builds a head that only displays: two overrides supply the clipping circle and the ring, and
 * initLayout() adds the name plate with an empty label that setText() fills later.
 */
#include "ui/views/game/arena/ZhanbaoHeadNode.h"

#include "platform/render/Sprite.h"
#include "ui/uikit/extensions/DisplayHelpers.h"

namespace mj {

std::shared_ptr<ZhanbaoHeadNode> ZhanbaoHeadNode::create(const std::string& frame) {
  // The frame name travels inside the params table, from which the constructor reads it back.
  auto head = HeadButtonNode::create<ZhanbaoHeadNode>(pf::Table{{"isSwallowTouches", false}, {"frame", frame}});
  head->initLayout();
  return head;
}

// Params that aren't an object, or lack "frame", leave the name empty, and getFrameSprite() then
// returns no ring.
ZhanbaoHeadNode::ZhanbaoHeadNode(const pf::Table& params)
    : HeadButtonNode(params), frameName_(params.is_object() ? params.value("frame", std::string()) : std::string()) {}

// The circle takes a radius: 84 / 2 = 42.
pf::NodePtr ZhanbaoHeadNode::getMarkSprite() { return DisplayHelpers::newCircleNode(static_cast<int>(kPictureSide / 2)); }

pf::NodePtr ZhanbaoHeadNode::getFrameSprite() {
  if (frameName_.empty()) return nullptr;
  return pf::Sprite::create(frameName_);
}

void ZhanbaoHeadNode::initLayout() {
  // A banner's head only shows; touches go on to what lies below.
  setEnabled(false);
  plate_ = pf::Sprite::create(kPlateFrame);
  plate_->setPosition(kPictureSide / 2, -6);
  addChild(plate_, 3);
  nameLabel_ = pf::Label::createWithSystemFont("", "", kNameSize);
  nameLabel_->setPosition(plate_->getPosition());
  addChild(nameLabel_, 4);
}

void ZhanbaoHeadNode::setText(const std::string& text, const pf::Color3B& colour) {
  nameLabel_->setString(text);
  // Color3B has no alpha, so the name is made fully opaque.
  nameLabel_->setTextColor(pf::Color4B(colour.r, colour.g, colour.b, 255));
}

}  // namespace mj
