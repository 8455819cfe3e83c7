#pragma once
#include <memory>

#include "devtools/TestLayerBase.h"

namespace mj {

// Stacks numbered toasts on the controller's toast layer and asks the server for the marquee texts.
class ToastTest : public TestLayerBase {
 public:
  static constexpr const char* kToastTitle = "显示Toast";
  static constexpr const char* kMarqueeTitle = "请求跑马灯";
  static constexpr const char* kToastFormat = "角解体罗曼蒂克回归顶起回归顶起回归顶起 %d";

  static std::shared_ptr<ToastTest> create();

  int getToastCount() const { return toastCount_; }
  void showToast();
  void requestMarquee();

 protected:
  void buildContent() override;

 private:
  int toastCount_ = 0;
};

}  // namespace mj
