#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"

namespace mj {

class SpeechTipNode;
using SpeechTipNodePtr = std::shared_ptr<SpeechTipNode>;

// The bubble beside a head while a voice clip plays: a sound icon and the clip's length as "%ss".
// A left tip points left and grows to the right from its anchor; a right one the other way.
class SpeechTipNode : public NodeBase {
 public:
  static constexpr float kHeight = 40;

  static SpeechTipNodePtr create(bool isLeft);
  explicit SpeechTipNode(bool isLeft);

  // Shows "%ss" of the seconds and sizes the bubble round it.
  void updateLayout(int seconds);
  bool getIsLeft() const { return isLeft_; }
  const pf::LabelPtr& getTimeLabel() const { return timeLabel_; }

 private:
  bool isLeft_;
  pf::NodePtr bubble_, icon_;
  pf::LabelPtr timeLabel_;
};

}  // namespace mj
