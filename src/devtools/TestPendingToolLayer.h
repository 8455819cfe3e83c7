#pragma once
#include <memory>
#include <string>

#include "devtools/TestLayerBase.h"

namespace mj {

// The window of a menu entry whose tool is not in this build yet: its name and view name, and the
// close button.
class TestPendingToolLayer : public TestLayerBase {
 public:
  static std::shared_ptr<TestPendingToolLayer> create(const std::string& title, const std::string& viewName);
  TestPendingToolLayer(std::string title, std::string viewName);

  const std::string& getViewName() const { return viewName_; }

 protected:
  void buildContent() override;

 private:
  std::string title_;
  std::string viewName_;
};

}  // namespace mj
