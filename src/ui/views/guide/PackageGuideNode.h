#pragma once
#include "ui/uikit/NodeBase.h"
#include "ui/views/guide/PackageGuideParams.h"
#include "platform/render/Label.h"

namespace mj {

// The gift-pack guide's bubble: the pack's guide text ("#packageName#" and "#endTimestamp#" filled)
// in a 440 × 230 bubble beside the tutorial's lady. With the default text it is redrawn every second
// from its entry on, and once the pack's end time has passed the target takes the guide away.
class PackageGuideNode : public NodeBase {
 public:
  static constexpr float kWidth = 440;
  static constexpr float kHeight = 230;

  explicit PackageGuideNode(PackageGuideParams params);
  const pf::LabelPtr& getTextLabel() const { return textLabel_; }
  // The text of the pack's id, else the default; true when the default was taken.
  std::string guideText(bool* isDefault = nullptr) const;
  void onEnterTransitionFinish() override;

 private:
  void refresh();

  PackageGuideParams params_;
  pf::LabelPtr textLabel_;
};

}  // namespace mj
