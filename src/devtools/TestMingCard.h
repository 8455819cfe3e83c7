#pragma once
#include <memory>

#include "platform/ui/Text.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// The open-hands switch: while on, the table lays the other seats' hands down face up. It is kept
// in the local data, saved 0.1 s after a change, and outlives the window.
class TestMingCard : public TestLayerBase {
 public:
  static constexpr const char* kOnText = "明牌状态：开启";
  static constexpr const char* kOffText = "明牌状态：关闭";
  static constexpr const char* kOnTitle = "开启明牌";
  static constexpr const char* kOffTitle = "关闭明牌";

  static std::shared_ptr<TestMingCard> create();
  TestMingCard();

  static bool isOn();
  // Turns the switch on or off; a switch already in that state is left alone and nothing is saved.
  void setOn(bool on);

  const pf::TextPtr& getStateLabel() const { return state_; }
  const VKButtonPtr& getOnButton() const { return onButton_; }
  const VKButtonPtr& getOffButton() const { return offButton_; }

 protected:
  void buildContent() override;

 private:
  pf::TextPtr state_;
  VKButtonPtr onButton_;
  VKButtonPtr offButton_;
};

}  // namespace mj
