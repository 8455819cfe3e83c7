#pragma once
#include <functional>
#include <optional>

#include "app/uikit/NodeBase.h"
#include "app/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

// The speech bubble of one guide row: its title and content in a frame of the row's size, centred
// on the node's origin. A row with `isSkip` carries the link "关闭引导", which ends the main line
// and takes the guide layer off the screen; with `needCountDown` the link shows only after a
// countdown from "5秒".
class GuideNode : public NodeBase {
 public:
  static constexpr const char* kSkipText = "关闭引导";
  static constexpr int kCountDownSeconds = 5;

  GuideNode(int guideId, std::function<void()> callBack = {});

  int getGuideId() const { return guideId_; }
  pf::Size getFrameSize() const { return frameSize_; }
  const pf::LabelPtr& getContentLabel() const { return contentLabel_; }
  // The skip link; none for a row without it.
  const VKButtonPtr& getSkipButton() const { return skipButton_; }
  const pf::LabelPtr& getCountDownLabel() const { return countDownLabel_; }
  void skip();

 private:
  void addSkipLink(bool countDown);

  int guideId_;
  std::function<void()> callBack_;
  pf::Size frameSize_;
  pf::LabelPtr contentLabel_;
  VKButtonPtr skipButton_;
  pf::LabelPtr countDownLabel_;
  int countDown_ = kCountDownSeconds;
};

}  // namespace mj
