/*
 * Builds the room column once, in the constructor, and afterwards only passes the reload record
 * and the target on to the list it holds.
 */
#include "ui/views/arena/ArenaHomeRoomNode.h"

#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {
constexpr pf::Color4B kPanelColor{0, 0, 0, 110};
}

ArenaHomeRoomNode::ArenaHomeRoomNode() {
  setContentSize(pf::Size(kWidth, kHeight));
  addChild(pf::LayerColor::create(kPanelColor, kWidth, kHeight), 0);
  auto title = pf::Sprite::create("#arena_font_room_title.png");
  title->setPosition(kWidth / 2, kHeight - kTitleFromTop);
  addChild(title, 1);
  listView_ = std::make_shared<ArenaHomeRoomListView>();
  // Centred across the panel at x = (466 - 400) / 2 = 33, and 20 points below the vertical middle
  // at y = 75.
  listView_->setPosition((kWidth - ArenaHomeRoomListView::kWidth) / 2, (kHeight - ArenaHomeRoomListView::kHeight) / 2 - 20);
  addChild(listView_, 2);
}

void ArenaHomeRoomNode::setRoomTarget(const ViewTargetPtr& target) {
  setTarget(target);
  listView_->setTarget(target);
}

void ArenaHomeRoomNode::reloadView(const pf::Table& info) { listView_->reloadView(info); }

}  // namespace mj
