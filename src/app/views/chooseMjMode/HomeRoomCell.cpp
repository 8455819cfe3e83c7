#include "app/views/chooseMjMode/HomeRoomCell.h"

#include "app/views/room/RoomSmallCell.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

pf::LabelPtr addLine(pf::Node& parent, float size, const pf::Color4B& color, float y) {
  auto label = pf::Label::createWithSystemFont("", "", size);
  label->setTextColor(color);
  label->setPosition(HomeRoomCell::kWidth / 2, y);
  parent.addChild(label);
  return label;
}

}  // namespace

HomeRoomCell::HomeRoomCell() {
  setContentSize(pf::Size(kWidth, kHeight));
  auto background = pf::Sprite::create("#home_frame_room.png");
  background->setPosition(kWidth / 2, kHeight / 2);
  addChild(background);
  nameLabel_ = addLine(*this, 34, pf::Color4B(92, 22, 16, 255), kHeight - 45);
  baseLabel_ = addLine(*this, 21, pf::Color4B(254, 78, 28, 255), 62);
  rangeLabel_ = addLine(*this, 21, pf::Color4B(31, 102, 39, 255), 34);
}

void HomeRoomCell::resetData(const std::optional<RoomData>& room) {
  room_ = room;
  nameLabel_->setString(room ? room->getName() : "");
  baseLabel_->setString(room ? RoomSmallCell::baseText(*room) : "");
  rangeLabel_->setString(room ? RoomSmallCell::rangeText(*room) : "");
}

}  // namespace mj
