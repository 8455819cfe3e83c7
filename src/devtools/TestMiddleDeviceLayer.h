#pragma once
#include <memory>
#include <string>
#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The device tester: phone call, local notifications, image picker and vibration through the native
// bridge, and the device facts in a dialog laid over the buttons when the window opens.
class TestMiddleDeviceLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestMiddleDeviceLayer> create();
  TestMiddleDeviceLayer() = default;

  // The seven lines of device facts, each after a line break.
  static std::string deviceFacts();
  const std::shared_ptr<class NormalAlertLayer>& getFactsDialog() const { return factsDialog_; }

 private:
  std::shared_ptr<class NormalAlertLayer> factsDialog_;

 protected:
  void buildContent() override;
};

}  // namespace mj
