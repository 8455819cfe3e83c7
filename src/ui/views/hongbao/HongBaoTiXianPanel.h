#pragma once
#include <functional>
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/hongbao/HongBaoPanelBase.h"
#include "ui/views/hongbao/HongBaoRecordListNode.h"

namespace mj {

// The withdraw tab: the ticker of other players' gains, the rule button, and the buttons to the
// own withdrawals and to the procedure guide. The ticker shows the first pending gain at once and
// the next ones 1 to 5 s apart, and asks the server for more as soon as none is left pending; it
// runs while the panel exists, shown or not.
class HongBaoTiXianPanel : public HongBaoPanelBase {
 public:
  static constexpr float kWidth = 678;
  static constexpr float kHeight = 362;
  // Draws the next interval in whole seconds from 1 to 5.
  using IntervalSource = std::function<int()>;

  explicit HongBaoTiXianPanel(const pf::Table& params = pf::Table::object());

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void update(float dt) override;

  void setIntervalSource(IntervalSource source) { intervals_ = std::move(source); }
  bool isRequesting() const { return requesting_; }
  const std::shared_ptr<HongBaoRecordListNode>& getList() const { return list_; }
  const VKButtonPtr& getRecordButton() const { return recordButton_; }
  const VKButtonPtr& getGuideButton() const { return guideButton_; }
  const VKButtonPtr& getRuleButton() const { return rule_; }

 private:
  void build();
  void step();

  std::shared_ptr<HongBaoRecordListNode> list_;
  VKButtonPtr rule_;
  VKButtonPtr recordButton_;
  VKButtonPtr guideButton_;
  IntervalSource intervals_;
  bool requesting_ = false;
  bool firstPending_ = true;
  float elapsed_ = 0;
  float interval_ = 0;
};

}  // namespace mj
