#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/LayerBase.h"
#include "ui/uikit/NetImage.h"
#include "platform/render/Label.h"

namespace mj {

class GameRoomData;
class RoomData;

// The bottom layer of every table: the cloth (the big picture of the equipped desk item, else the
// default table background) with the hall and room name and the base stake printed faintly on it.
// Both resets return early while room and desk stay the same, so a reload at every table event
// costs nothing.
class GameBackgroundLayer : public LayerBase {
 public:
  static constexpr std::uint8_t kCaptionOpacity = 51;

  template <class Self = GameBackgroundLayer>
  static std::shared_ptr<Self> create(const pf::Table& params = pf::Table::object()) {
    auto layer = LayerBase::create<Self>(params);
    layer->initLayout();
    return layer;
  }
  explicit GameBackgroundLayer(const pf::Table& params = pf::Table::object()) : LayerBase(params) {}

  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  void setNameLabel(const pf::LabelPtr& label) { nameLabel_ = label; }
  const pf::LabelPtr& getBaseLabel() const { return baseLabel_; }
  void setBaseLabel(const pf::LabelPtr& label) { baseLabel_ = label; }
  const std::shared_ptr<NetImage>& getDeskImage() const { return deskImage_; }
  void setDeskImage(const std::shared_ptr<NetImage>& image) { deskImage_ = image; }
  const RoomData* getRoomData() const { return roomData_; }
  const std::optional<std::string>& getCurrentDeskData() const { return currentDeskData_; }

  virtual void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData);
  virtual void resetRoomData(const RoomData* room);
  virtual void resetDeskImage();

 protected:
  virtual void initLayout();
  // The big picture address of the cloth worn in the table-cloth slot; none while the slot is
  // empty (the default cloth is the bundled picture) or its item has no cloth row.
  virtual std::optional<std::string> equippedDeskImageUrl() const;

 private:
  pf::LabelPtr nameLabel_, baseLabel_;
  std::shared_ptr<NetImage> deskImage_;
  const RoomData* roomData_ = nullptr;
  std::optional<std::string> currentDeskData_;
  bool deskShown_ = false;
};

}  // namespace mj
