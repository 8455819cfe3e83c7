/*
 * Stacks the button picture and its caption as two sprites placed relative to the given size, the
 * picture centred and the caption slightly higher.
 */
#include "ui/views/chooseMjMode/QuickStartNode.h"

#include "platform/render/Sprite.h"

namespace mj {

QuickStartNode::QuickStartNode(const pf::Size& size) {
  setContentSize(size);
  auto face = pf::Sprite::create("#room_btn_ksks.png");
  face->setPosition(size.width / 2, size.height / 2);
  addChild(face);
  auto caption = pf::Sprite::create("#room_btn_ksks_fonts.png");
  caption->setPosition(size.width * 0.5f, size.height * 0.56f);
  addChild(caption);
}

}  // namespace mj
