#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/views/public/HeadButtonNode.h"
#include "platform/render/Label.h"

namespace mj {

class SeatPlayerData;

// The head of a seat at the table: the avatar in a rounded square with the nickname strip inside,
// the breathing turn mark, the frame, the stake plate under it and the VIP badge at its corner.
// A head without a player record is an empty seat: everything but the background hides.
class GameHeadNode : public HeadButtonNode {
 public:
  static constexpr float kSize = 90;
  static constexpr float kAvatarSize = 83;
  // A nickname wider than this scrolls; narrower ones are centred on the strip.
  static constexpr float kNicknameRoom = kSize - 10;
  static constexpr float kScrollSpeed = 50;  // points per second
  static constexpr float kScrollPause = 1;
  // The stake plate's middle lies this far under the head's centre.
  static constexpr float kGoldPlateBelow = 55;
  static constexpr float kGoldPlateHeight = 24;

  static std::shared_ptr<GameHeadNode> create();
  // How far a nickname of this width scrolls; none when it fits and is centred.
  static std::optional<float> nicknameExcess(float labelWidth);
  explicit GameHeadNode(const pf::Table& params = pf::Table::object());

  // Fills the head from the player; none clears it.
  virtual void resetData(const std::shared_ptr<SeatPlayerData>& player);
  const std::shared_ptr<SeatPlayerData>& getData() const { return data_; }
  void setData(std::shared_ptr<SeatPlayerData> player) { data_ = std::move(player); }
  bool getIsSingle() const { return isSingle_; }

  void setNickname(const std::optional<std::string>& text);
  void setNicknameColor(const pf::Color3B& color);
  void setGold(std::optional<long long> amount);
  void setIsShowVip(bool show) { isShowVip_ = show; }
  bool getIsShowVip() const { return isShowVip_; }
  void setVipLv(std::optional<int> level);
  void startBreathe();
  void stopBreathe();
  bool getIsBreathing() const { return isBreathing_; }
  virtual void clear();
  // The looping flame behind the avatar; nothing when its atlas is missing. At most one.
  void addFireEffect();
  void removeFireEffect();
  const pf::NodePtr& getFireSprite() const { return fireSprite_; }
  // A "#name" atlas frame (an arena level's) in place of the plain frame; false, and nothing
  // changed, when it is the current one or no atlas holds it. The offset moves the frame picture
  // by (dx, dy) from where the plain frame sits (2 right, 8 down from the head's centre).
  bool setHeadFrame(const std::string& frame);
  void setHeadFrameOffset(float dx, float dy);
  const std::string& getHeadFrame() const { return headFrame_; }
  const pf::NodePtr& getFramePicture() const { return framePicture_; }

  // Read back by tests and subclasses.
  const pf::LabelPtr& getNicknameLabel() const { return nicknameLabel_; }
  const pf::LabelPtr& getGoldLabel() const { return goldLabel_; }
  const pf::NodePtr& getGoldPlate() const { return goldPlate_; }
  const pf::NodePtr& getTurnMark() const { return turnMark_; }
  const pf::NodePtr& getVipBadge() const { return vipBadge_; }
  bool getIsNicknameScrolling() const;

 protected:
  pf::Size getSize() const override { return pf::Size(kSize, kSize); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getClippingDecorateNode() override;
  pf::NodePtr getFrameSprite() override;
  // The head parts the base button does not build; called once after it.
  virtual void initLayout();

 private:
  pf::NodePtr strip_, frame_, framePicture_;
  std::string headFrame_;
  pf::LabelPtr nicknameLabel_, goldLabel_;
  pf::NodePtr goldPlate_, goldIcon_, goldBackground_, turnMark_, vipBadge_, fireSprite_;
  std::shared_ptr<SeatPlayerData> data_;
  std::optional<std::string> nickname_;
  std::optional<long long> gold_;
  std::optional<int> vipLv_;
  bool isSingle_ = false;
  bool isShowVip_ = true;
  bool isBreathing_ = false;
};

}  // namespace mj
