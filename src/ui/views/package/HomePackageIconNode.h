#pragma once
#include <cstdint>
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/public/RedPointNode.h"
#include "platform/render/Label.h"

namespace mj {

// One stored gift pack as a 114 × 114 button on the home board: the pack's picture hanging from
// the top edge, the time left until the pack ends at the bottom and a red point at the upper
// right. An entry marked `isForever`, or without an end, shows no time. The seconds tick is
// shifted by the board's `deltaTime` so that all icons change together; once the end has passed
// the time is hidden and stays hidden (the board is rebuilt on the next reload).
class HomePackageIconNode : public VKButton {
 public:
  static constexpr float kSize = 114;
  static constexpr float kTimeFontSize = 15;
  static constexpr float kRedPointX = 0.7f;
  static constexpr float kRedPointY = 0.8f;

  // `data` is the storage entry (its `iconUrl` is the picture); `deltaTime` shifts the first
  // refresh of the countdown to 1 − `deltaTime` seconds after it starts.
  HomePackageIconNode(const pf::Table& data, float deltaTime);

  // The entry and the kind's red-point pair ([goods, award]; 1 = on): the point shows when either
  // is on. Nothing without an entry.
  void resetData(const pf::Table& data, const pf::Table& redPoint);
  // Stores `value` at `index` (1 goods, 2 award) of the pair and shows the point only when that
  // entry is 1; nothing when the icon holds no pair.
  void updateRedPoint(int index, int value);

  void showStartRemainTime(std::int64_t end);
  void showRemainTime(std::int64_t start, std::int64_t end);
  void startShowRemainTime();
  void updateRemainTime();
  void stopShowRemainTime();
  static std::shared_ptr<RedPointNode> newRedPoint(const pf::Table& params = pf::Table::object());

  void setPackageId(int pid) { packageId_ = pid; }
  int getPackageId() const { return packageId_; }
  const pf::Table& getData() const { return data_; }
  void setData(const pf::Table& data) { data_ = data; }
  const pf::Table& getRedPointData() const { return redPointData_; }
  void setRedPointData(const pf::Table& pair) { redPointData_ = pair; }
  std::int64_t getEndTimestamp() const { return endTimestamp_; }

  const pf::NodePtr& getIcon() const { return icon_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const pf::LabelPtr& getTimeLabel() const { return timeLabel_; }

 private:
  pf::Table data_;
  pf::Table redPointData_;
  int packageId_ = 0;
  float deltaTime_ = 0;
  std::int64_t startTimestamp_ = 0;
  std::int64_t endTimestamp_ = 0;
  pf::NodePtr icon_;
  std::shared_ptr<RedPointNode> redPoint_;
  pf::LabelPtr timeLabel_;
};
using HomePackageIconNodePtr = std::shared_ptr<HomePackageIconNode>;

}  // namespace mj
