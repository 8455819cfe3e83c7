/*
 * Shows a room as three text lines on a fixed background. The constructor creates the labels empty
 * and resetData only changes their texts, so a card can be given another room without being
 * rebuilt. The two text builders are static and need no card.
 */
#include "ui/views/room/RoomSmallCell.h"

#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr pf::Color4B kNameColor{92, 22, 16, 255};
constexpr pf::Color4B kBaseColor{254, 78, 28, 255};
constexpr pf::Color4B kRangeColor{31, 102, 39, 255};

const char* unitOf(const RoomData& room) { return room.getIsSingle() ? "金豆" : "金币"; }

// Adds an empty line centred at x = 148; the parent holds the label as a child and the caller
// keeps the returned pointer to fill it later.
pf::LabelPtr addLine(pf::Node& parent, float size, const pf::Color4B& color, float y) {
  auto label = pf::Label::createWithSystemFont("", "", size);
  label->setTextColor(color);
  label->setPosition(RoomSmallCell::kWidth / 2, y);
  parent.addChild(label);
  return label;
}

}  // namespace

RoomSmallCell::RoomSmallCell() {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto background = pf::Sprite::create("#room_frame_bg.png");
  background->setPosition(kWidth / 2, kHeight / 2);
  addChild(background);
  // The heights count from the bottom: the name is at 130 - 33 = 97, above the lines at 55 and 30.
  nameLabel_ = addLine(*this, 36, kNameColor, kHeight - 33);
  nameLabel_->enableOutline(kNameColor, 1);
  baseLabel_ = addLine(*this, 21, kBaseColor, 55);
  rangeLabel_ = addLine(*this, 21, kRangeColor, 30);
}

void RoomSmallCell::resetData(const RoomData& room) {
  room_ = room;
  nameLabel_->setString(room.getName());
  baseLabel_->setString(baseText(room));
  rangeLabel_->setString(rangeText(room));
}

std::string RoomSmallCell::baseText(const RoomData& room) {
  return "底分" + std::to_string(room.getBase()) + unitOf(room);
}

std::string RoomSmallCell::rangeText(const RoomData& room) {
  const std::string min = std::to_string(room.getMin());
  // Only a negative maximum means no ceiling. A maximum of 0 is printed like any other, so min 0
  // and max 0 read "0-0" and the unit.
  if (room.getMax() < 0) return min + unitOf(room) + "以上";
  return min + "-" + std::to_string(room.getMax()) + unitOf(room);
}

}  // namespace mj
