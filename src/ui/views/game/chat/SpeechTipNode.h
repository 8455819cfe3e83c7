#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"

namespace mj {

class SpeechTipNode;
using SpeechTipNodePtr = std::shared_ptr<SpeechTipNode>;

// The bubble beside a head while a voice clip plays: a sound icon and the clip's length as "%ss".
// The bubble is the pace box stretched 2.2 times in height and turned a quarter, towards the seat:
// 90 degrees on a left tip, 270 on a right one. A left tip stands right of its anchor, a right one
// left of it.
class SpeechTipNode : public NodeBase {
 public:
  static constexpr const char* kBubbleImage = "table_pace_box.png";
  static constexpr const char* kSoundImage = "public_icon_sound.png";
  static constexpr float kBubbleStretch = 2.2f;
  static constexpr const char* kTextColor = "1d2d25";

  static SpeechTipNodePtr create(bool isLeft);
  explicit SpeechTipNode(bool isLeft);

  // Shows the seconds followed by "s".
  void updateLayout(int seconds);
  static std::string getTimeText(int seconds);
  bool getIsLeft() const { return isLeft_; }
  const RichLabelPtr& getTimeLabel() const { return timeLabel_; }
  const pf::NodePtr& getBubble() const { return bubble_; }
  const pf::NodePtr& getIcon() const { return icon_; }

 private:
  bool isLeft_;
  pf::NodePtr bubble_, icon_;
  RichLabelPtr timeLabel_;
};

}  // namespace mj
