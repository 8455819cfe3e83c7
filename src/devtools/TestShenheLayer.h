#pragma once
#include <memory>

#include "devtools/TestLayerBase.h"

namespace mj {

// Avatar review simulation: "测试审核中" and "测试审核不通过" (never on together) and the review
// time-out, stored when the window closes.
class TestShenheLayer : public TestLayerBase {
 public:
  static constexpr const char* kWaitingTitle = "测试审核中";
  static constexpr const char* kFailedTitle = "测试审核不通过";
  static constexpr const char* kTimeOutTitle = "审核超时时间";

  static std::shared_ptr<TestShenheLayer> create();
  TestShenheLayer();

  const TestSwitchRow& getWaitingRow() const { return waiting_; }
  const TestSwitchRow& getFailedRow() const { return failed_; }
  const TestInputRow& getTimeOutRow() const { return timeOut_; }

  void save();
  void close(pf::Node* sender = nullptr) override;

 protected:
  void buildContent() override;

 private:
  void switched(bool waiting, bool on);

  TestSwitchRow waiting_;
  TestSwitchRow failed_;
  TestInputRow timeOut_;
};

}  // namespace mj
