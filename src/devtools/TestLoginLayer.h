#pragma once
#include <memory>
#include <vector>

#include "devtools/TestLayerBase.h"

namespace mj {

// The login tester: five green buttons that each run one step of the account and connection flow;
// what follows shows through the application's own login and network handling.
class TestLoginLayer : public TestLayerBase {
 public:
  static std::shared_ptr<TestLoginLayer> create();
  TestLoginLayer() = default;

  // "注册", "登录", "长连接", "断开连接", "重新连接" from the top.
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }
  static void runStep(int index);

 protected:
  void buildContent() override;

 private:
  std::vector<VKButtonPtr> buttons_;
};

}  // namespace mj
