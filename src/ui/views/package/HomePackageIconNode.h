#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/uikit/VKButton.h"
#include "ui/views/public/RedPointNode.h"
#include "platform/render/Label.h"

namespace mj {

// One stored gift pack as a 114 × 114 button: the pack's icon frame (`iconUrl` of its storage
// entry), the countdown to its end under it and a red badge at the upper right. An entry marked
// `isForever`, or without an end, shows no countdown.
class HomePackageIconNode : public VKButton {
 public:
  static constexpr float kSize = 114;

  // `data` is the storage entry; `deltaTime` the time already gathered towards the next refresh.
  HomePackageIconNode(const pf::Table& data, float deltaTime);

  // The entry and the pack's red-point flags ([goods, award]; 1 = on); the badge shows when either
  // is on.
  void resetData(const pf::Table& data, const pf::Table& redPoint);
  // Sets one flag (1 goods, 2 award) and shows the badge only when that value is 1.
  void updateRedPoint(int slot, int value);
  void setPackageId(int pid) { packageId_ = pid; }
  int getPackageId() const { return packageId_; }
  const pf::Table& getData() const { return data_; }

  const pf::NodePtr& getIcon() const { return icon_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const pf::LabelPtr& getTimeLabel() const { return timeLabel_; }

 private:
  void startCountDown(std::int64_t end);

  pf::Table data_;
  pf::Table redPointFlags_ = pf::Table::array({0, 0});
  int packageId_ = 0;
  float deltaTime_ = 0;
  pf::NodePtr icon_;
  std::shared_ptr<RedPointNode> redPoint_;
  pf::NodePtr timeBacking_;
  pf::LabelPtr timeLabel_;
};
using HomePackageIconNodePtr = std::shared_ptr<HomePackageIconNode>;

}  // namespace mj
