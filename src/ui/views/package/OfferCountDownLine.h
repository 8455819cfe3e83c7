#pragma once
#include <cstdint>
#include <optional>

#include "platform/render/Label.h"
#include "services/utils/BusPayload.h"

namespace mj {

// The end-of-offer line of a triggered package dialog: hidden until a countdown starts, then
// "活动结束剩余:" and the time left, checked at once and every second; once the server time is past
// the end it reads "活动时间已过期！" and the offer counts as up for the rest of the dialog's life. A
// trigger answer of the dialog's package kind starts it again with the answer's end.
class OfferCountDownLine {
 public:
  static constexpr const char* kPrefix = "活动结束剩余:";
  static constexpr const char* kExpiredText = "活动时间已过期！";

  // The label stays the dialog's; it is hidden here.
  void attach(const pf::LabelPtr& label);
  void start(std::int64_t end);
  void check();
  // A trigger answer on the bus ({code, pid, data {endTimestamp}}): restarts for 200 and the kind.
  void onTriggerAnswer(const BusPayload& event, int packageKind);

  bool getTimeUp() const { return timeUp_; }
  // The end of the running countdown; none before one started.
  const std::optional<std::int64_t>& getEnd() const { return end_; }
  const pf::LabelPtr& getLabel() const { return label_; }

 private:
  pf::LabelPtr label_;
  std::optional<std::int64_t> end_;
  bool timeUp_ = false;
};

}  // namespace mj
