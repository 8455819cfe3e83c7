#pragma once
#include <functional>
#include <optional>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

// The speech bubble of one tutorial step, centred on the node's origin: a frame of the row's size,
// the lady beside it, the row's title and text in the bubble fonts, and, for a row with `isSkip`,
// the link "关闭引导" that ends the mainline for good. With `needCountDown` the link shows only
// after a countdown from "5秒".
class GuideNode : public NodeBase {
 public:
  static constexpr const char* kSkipText = "关闭引导";
  static constexpr const char* kBackground = "res/image/guide/guide_zy_bg1.png";
  static constexpr const char* kLady = "res/image/guide/guide_zy_lady.png";
  static constexpr int kCountDownSeconds = 5;
  static constexpr float kLinkSize = 24;
  static constexpr pf::Color4B kLinkColor{38, 83, 33, 255};
  // The fonts when the font row leaves them out.
  static constexpr float kTitleSize = 32;
  static constexpr float kContentSize = 48;
  static constexpr const char* kDefaultColor = "#c76102";
  // How far a row without a title lifts its text and its link.
  static constexpr float kNoTitleTextLift = 45;
  static constexpr float kNoTitleLinkLift = 20;

  // `callBack` runs after a skip.
  explicit GuideNode(int guideId, std::function<void()> callBack = {});

  int getGuideId() const { return guideId_; }
  pf::Size getFrameSize() const { return frameSize_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }
  const pf::LabelPtr& getContentLabel() const { return contentLabel_; }
  // The skip link; none for a row without it.
  const VKButtonPtr& getSkipNode() const { return skipNode_; }
  void setSkipNode(const VKButtonPtr& node) { skipNode_ = node; }
  const pf::LabelPtr& getCountDownLabel() const { return countDownLabel_; }
  // What a tap on the link does.
  void skip();

 private:
  void addTexts(const pf::Table& row, bool hasTitle);
  void addSkipLink(bool hasTitle, bool countDown);

  int guideId_;
  std::function<void()> callBack_;
  pf::Size frameSize_;
  pf::LabelPtr titleLabel_;
  pf::LabelPtr contentLabel_;
  VKButtonPtr skipNode_;
  pf::LabelPtr countDownLabel_;
  int countDown_ = kCountDownSeconds;
};

}  // namespace mj
