#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// The clipboard tester: copies its label's text to the clipboard, or shows the clipboard's text in
// the label.
class TestPasteboardLayer : public TestLayerBase {
 public:
  static constexpr const char* kSampleText = "剪贴板测试文字 clipboard sample 123";

  static std::shared_ptr<TestPasteboardLayer> create();
  TestPasteboardLayer() = default;

  const pf::LabelPtr& getLabel() const { return label_; }
  void copy();
  void paste();

 protected:
  void buildContent() override;

 private:
  pf::LabelPtr label_;
};

}  // namespace mj
