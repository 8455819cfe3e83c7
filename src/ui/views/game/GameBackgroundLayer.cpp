#include "ui/views/game/GameBackgroundLayer.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/DisplayConfig.h"
#include "services/configs/ImageResConfig.h"
#include "table/games/GameRoomData.h"
#include "services/models/bag/BagManager.h"
#include "services/models/room/RoomData.h"

namespace mj {
namespace {

constexpr pf::Color4B kCaptionColor{0, 0, 0, 255};
// Above the bottom edge. Between hands the start menu's buttons stand under the caption, their
// tops 200 above the edge, so the stake line stands clear above them and the name line above it.
constexpr float kNameY = 264;
constexpr float kStakeY = 224;

pf::LabelPtr captionLabel(float size, float y) {
  auto label = pf::Label::createWithSystemFont("", "", size);
  label->setTextColor(kCaptionColor);
  label->setOpacity(GameBackgroundLayer::kCaptionOpacity);
  label->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.bottom) + y);
  return label;
}

}  // namespace

void GameBackgroundLayer::initLayout() {
  deskImage_ = NodeBase::create<NetImage>(std::nullopt, std::string(ImageResConfig::TABLE_BG_V4_JPG));
  deskImage_->setContentSize(pf::Size(static_cast<float>(displayTable.width), static_cast<float>(displayTable.height)));
  deskImage_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  deskImage_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy));
  addChild(deskImage_, 0);
  nameLabel_ = captionLabel(36, kNameY);
  addChild(nameLabel_, 1);
  baseLabel_ = captionLabel(24, kStakeY);
  addChild(baseLabel_, 1);
  resetDeskImage();
}

void GameBackgroundLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) {
  if (!gameRoomData) return;
  const RoomData* room = gameRoomData->getRoomData();
  if (room) resetRoomData(room);
}

void GameBackgroundLayer::resetRoomData(const RoomData* room) {
  if (room == roomData_) return;
  roomData_ = room;
  const std::string hall = room ? room->getHallName() : "", name = room ? room->getName() : "";
  nameLabel_->setString(hall + "(" + name + ")");
  if (room) {
    baseLabel_->setString("底注 " + std::to_string(room->getBase()) + " " + (room->getIsSingle() ? "金豆" : "金币"));
  } else {
    baseLabel_->setString("底注  ");
  }
  resetDeskImage();
}

std::optional<std::string> GameBackgroundLayer::equippedDeskImageUrl() const {
  const DeskDataPtr desk = gMgr().getBagManager()->getCurrentDeskData();
  // Row 0 is the cloth of an empty slot, the same picture as the bundled default.
  if (!desk || desk->getId() == 0) return std::nullopt;
  return desk->getBigImageUrl();
}

void GameBackgroundLayer::resetDeskImage() {
  const auto desk = equippedDeskImageUrl();
  if (deskShown_ && desk == currentDeskData_) return;
  deskShown_ = true;
  currentDeskData_ = desk;
  deskImage_->setUrl(desk);
}

}  // namespace mj
