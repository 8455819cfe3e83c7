#pragma once
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// The local-notification trace: the registration and current times and what the last scheduling
// wrote for each reminder, as it stood when the window opened.
class TestPushLayer : public TestLayerBase {
 public:
  static std::shared_ptr<TestPushLayer> create();
  TestPushLayer() = default;

  const pf::LabelPtr& getLabel() const { return label_; }
  static std::string traceText();

 protected:
  void buildContent() override;

 private:
  pf::LabelPtr label_;
};

}  // namespace mj
