#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "platform/render/Label.h"
#include "platform/ui/ScrollView.h"

namespace mj {

// "使用条款和隐私政策": the terms file read line by line, five lines per frame so a long text opens at
// once. Only text ended by a line break is a line.
class ServiceProtocolAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 900;
  static constexpr float kHeight = 560;
  static constexpr float kFontSize = 20;
  static constexpr float kEmptyLineHeight = 46;
  static constexpr int kLinesPerFrame = 5;
  static constexpr const char* kTitle = "使用条款和隐私政策";
  static constexpr const char* kFileName = "res/txt/SeviceProtocal.txt";

  explicit ServiceProtocolAlertLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<ServiceProtocolAlertLayer> create();
  static void registerView();

  void frameNodeDidClickedClose(NodeBase& frame) override;

  const pf::ScrollViewPtr& getScrollView() const { return scrollView_; }
  const std::vector<pf::LabelPtr>& getLabels() const { return labels_; }
  bool hasMoreLines() const { return rest_.find('\n') != std::string::npos; }

 private:
  void initLayout();
  void addLines(int count);
  void addLine(const std::string& line);

  std::string rest_;  // the part of the file not shown yet
  pf::ScrollViewPtr scrollView_;
  pf::NodePtr column_;
  std::vector<pf::LabelPtr> labels_;
  float columnHeight_ = 0;
  int framesWaited_ = 0;
};

}  // namespace mj
