#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "services/models/rankarena/RankarenaSeasonData.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

class RankarenaWaitStartNode;

struct RankarenaWaitStartTarget : public virtual ViewTarget {
  virtual void rankmatchWaitStartNodeFinishedShowRemainTime(RankarenaWaitStartNode& node) = 0;
};

// The arena page's countdown to a season's start: "距离活动开始" and, under it, the time left, once a
// second on the server clock. The ticker runs on the time line, so it stops when the view leaves.
class RankarenaWaitStartNode : public NodeBase {
 public:
  static constexpr const char* kStarting = "马上开始";

  // {size}.
  explicit RankarenaWaitStartNode(const pf::Table& params = pf::Table::object());
  void initLayout();
  void resetData(const RankarenaSeasonDataPtr& season);
  // "剩余" with days, hours, minutes when above 0 and always the seconds.
  static std::string remainText(std::int64_t seconds);

  const RankarenaSeasonDataPtr& getData() const { return data_; }
  const pf::LabelPtr& getTimeLabel() const { return time_; }

 private:
  bool tick();

  RankarenaSeasonDataPtr data_;
  std::int64_t end_ = 0;
  pf::LabelPtr time_;
};

}  // namespace mj
