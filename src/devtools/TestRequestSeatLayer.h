#pragma once
#include <cstdint>
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The seat tester: table entry in the classic halls, ready, change, force leave, restore, and the
// local game runner. The player id is taken once, when the window opens.
class TestRequestSeatLayer : public TestButtonColumnLayer {
 public:
  static constexpr const char* kNoProfile = "正在获取个人信息...";

  static std::shared_ptr<TestRequestSeatLayer> create();
  TestRequestSeatLayer() = default;

  // Enters the highest room of the hall that admits the player's gold.
  void enterTable(int hall);
  void openGameRunner();

 protected:
  void buildContent() override;

 private:
  std::int64_t uid_ = 0;
};

}  // namespace mj
