#pragma once
#include <memory>
#include <optional>
#include <string>

#include "devtools/TestLayerBase.h"

namespace mj {

class TestChangeChatFactor;
using TestChangeChatFactorPtr = std::shared_ptr<TestChangeChatFactor>;

// The robot chat factor tool: the interval and the chance of the robot chat tick, set during a
// playing round with table chat on. The values live in the chat manager until the process ends.
class TestChangeChatFactor : public TestLayerBase {
 public:
  static constexpr const char* kNotPlaying = "请在牌局中设置";
  static constexpr const char* kChatOff = "请在系统设置中打开聊天";

  static TestChangeChatFactorPtr create() { return make<TestChangeChatFactor>(); }
  // The whole number the text gives; none when it is no number.
  static std::optional<int> numberOf(const std::string& text);

  void confirmOnClicked();

  const pf::EditBoxPtr& getIntervalBox() const { return interval_.input; }
  const pf::EditBoxPtr& getChanceBox() const { return chance_.input; }
  const VKButtonPtr& getConfirmButton() const { return confirm_; }

 protected:
  void buildContent() override;

 private:
  TestInputRow interval_;
  TestInputRow chance_;
  VKButtonPtr confirm_;
};

}  // namespace mj
