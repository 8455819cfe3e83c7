#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Label.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/hongbao/HongBaoNode.h"
#include "ui/views/hongbao/HongBaoPanelBase.h"

namespace mj {

// The lucky-envelope tab: the week's seven envelopes, four above and three below, the rule button
// and the countdown to the end of the envelope sign-in. Today's envelope claims; the others say why
// they cannot. A claim that succeeds opens the envelope-opening animation with the amount won.
class ShouQiHongBaoPanel : public HongBaoPanelBase {
 public:
  static constexpr float kWidth = 686;
  static constexpr float kHeight = 372;
  static constexpr const char* kCountdownPrefix = "活动结束剩余时间：";
  static constexpr const char* kExpiredText = "活动时间已过期！";

  explicit ShouQiHongBaoPanel(const pf::Table& params = pf::Table::object());

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void updateHongBaoNode();
  void hongBaoOnClicked(const HongBaoNode& envelope);
  const std::vector<HongBaoNodePtr>& getHongBaoNodes() const { return nodes_; }
  const std::vector<VKButtonPtr>& getHongBaoButtons() const { return buttons_; }
  const pf::LabelPtr& getCountdownLabel() const { return countdown_; }
  const VKButtonPtr& getRuleButton() const { return rule_; }

 private:
  void build();
  void addEnvelopes();
  void startCountdown();
  void tick();
  void onAward(const BusPayload& msg);

  std::vector<HongBaoNodePtr> nodes_;
  std::vector<VKButtonPtr> buttons_;
  pf::LabelPtr countdown_;
  VKButtonPtr rule_;
  std::int64_t endTime_ = 0;
  bool ticking_ = false;
  std::uint64_t timer_ = 0;
};

}  // namespace mj
