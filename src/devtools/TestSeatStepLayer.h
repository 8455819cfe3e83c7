#pragma once
#include <memory>

#include "devtools/TestLayerBase.h"

namespace mj {

class TestSeatStepLayer;
using TestSeatStepLayerPtr = std::shared_ptr<TestSeatStepLayer>;

// Pause and resume: the application's go-to-background and return-to-foreground handling, so that a
// running table can be paused and resumed without leaving the app.
class TestSeatStepLayer : public TestLayerBase {
 public:
  static TestSeatStepLayerPtr create() { return make<TestSeatStepLayer>(); }

  const VKButtonPtr& getPauseButton() const { return pause_; }
  const VKButtonPtr& getResumeButton() const { return resume_; }

 protected:
  void buildContent() override;

 private:
  VKButtonPtr pause_;
  VKButtonPtr resume_;
};

}  // namespace mj
