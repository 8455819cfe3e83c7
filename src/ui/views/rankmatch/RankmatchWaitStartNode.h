#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "services/models/rankmatch/RankmatchRoundData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class RankmatchWaitStartNode;

// What the countdown strip tells the content view.
struct RankmatchWaitStartTarget : public virtual ViewTarget {
  virtual void rankmatchWaitStartNodeClickedSignup(RankmatchWaitStartNode& node) = 0;
  virtual void rankmatchWaitStartNodeClickedEnter(RankmatchWaitStartNode& node) = 0;
  virtual void rankmatchWaitStartNodeFinishedShowRemainTime(RankmatchWaitStartNode& node) = 0;
};

// The bottom strip while the chosen round has not started: the time left, once a second on the
// server clock, and for the next round the sign-up button (or enter, once signed up for it). The
// ticker runs on the label, so it goes on while the strip is hidden and restarts with every fill.
class RankmatchWaitStartNode : public NodeBase {
 public:
  static constexpr float kHeight = 84;
  static constexpr float kButtonShift = 160;
  static constexpr const char* kPrefix = "距离活动开始:剩余";
  static constexpr const char* kStarting = "马上开始";

  // {size}.
  explicit RankmatchWaitStartNode(const pf::Table& params = pf::Table::object());
  void initLayout();

  void resetData(const RankmatchRoundDataPtr& round, bool isNext);
  // The time left after the prefix: days and hours, hours and minutes, minutes and seconds, or seconds,
  // a zero part borrowed from the one above it.
  static std::string remainText(std::int64_t seconds);

  const RankmatchRoundDataPtr& getData() const { return data_; }
  std::int64_t getEndTimestamp() const { return end_; }
  const pf::LabelPtr& getTimeLabel() const { return label_; }
  const VKButtonPtr& getSignupButton() const { return signup_; }
  const VKButtonPtr& getEnterButton() const { return enter_; }
  const pf::NodePtr& getSignupPart() const { return signupPart_; }

 private:
  void restartTicker();
  // False once the start has passed (the countdown is over).
  bool tick();

  RankmatchRoundDataPtr data_;
  std::int64_t end_ = 0;
  pf::LabelPtr label_;
  pf::NodePtr notStartPart_;
  pf::NodePtr signupPart_;
  VKButtonPtr signup_;
  VKButtonPtr enter_;
};

}  // namespace mj
