#pragma once
#include <memory>
#include <string>

namespace mj {

// One VIP level: its badge and plate images, the points threshold of the level, the extra store
// gold it grants, its rights as two rich texts, and, on the record of the player's own level, the
// player's points.
class VipData {
 public:
  int getLevel() const { return level_; }
  void setLevel(int level) { level_ = level; }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string icon) { icon_ = std::move(icon); }
  const std::string& getFloor() const { return floor_; }
  void setFloor(std::string floor) { floor_ = std::move(floor); }
  const std::string& getNicknameColor() const { return nicknameColor_; }
  void setNicknameColor(std::string color) { nicknameColor_ = std::move(color); }
  long long getIntegral() const { return integral_; }
  void setIntegral(long long integral) { integral_ = integral; }
  long long getMaxIntegral() const { return maxIntegral_; }
  void setMaxIntegral(long long maxIntegral) { maxIntegral_ = maxIntegral; }
  int getShopGoldAddPer() const { return shopGoldAddPer_; }
  void setShopGoldAddPer(int percent) { shopGoldAddPer_ = percent; }
  const std::string& getLeftDesc() const { return leftDesc_; }
  void setLeftDesc(std::string text) { leftDesc_ = std::move(text); }
  const std::string& getRightDesc() const { return rightDesc_; }
  void setRightDesc(std::string text) { rightDesc_ = std::move(text); }

 private:
  int level_ = 0;
  std::string icon_;
  std::string floor_;
  std::string nicknameColor_;
  long long integral_ = 0;
  long long maxIntegral_ = 0;
  int shopGoldAddPer_ = 0;
  std::string leftDesc_;
  std::string rightDesc_;
};

using VipDataPtr = std::shared_ptr<VipData>;

}  // namespace mj
