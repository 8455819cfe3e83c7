#pragma once
#include <functional>

#include "ui/views/GuideRootLayer.h"
#include "ui/views/guide/PrivateGuideLayer.h"

namespace mj {

// The private hall's guide root, standing in until the private hall is built: it runs the hall
// guide over a hall content node whose elements carry the names "RoomSpriteNode",
// "PrivateHallNameNode", "PrivateInviteNode" (present only with a share way on) and
// "SearchSpriteNode", and plays the hall controller's part of the flow: the bubble's button leaves
// the step, passes over steps whose element the hall lacks and, after the last, marks the guide
// done and calls `onFinished` (where the hall offers its gift).
class PrivateGuideRootLayer : public GuideRootLayer, public PrivateGuideLayerTarget {
 public:
  explicit PrivateGuideRootLayer(const pf::NodePtr& hall = nullptr);

  void setHall(const pf::NodePtr& hall) { hall_ = hall; }
  void setOnFinished(std::function<void()> onFinished) { onFinished_ = std::move(onFinished); }
  bool isPrivateGuideDone() const;

  // The start dialog's button: step 1 over the own-room tile.
  void guideStartOnClicked();
  using GuideRootLayer::executeGuideStep;
  // Runs the step unless it is the one being run; false when the hall lacks its element.
  bool executeGuideStep(int stepId);
  void showGuideLayer(int stepId, const pf::Table& setUp);
  void removeGuideLayer() override;
  void guideLayerOnClicked(PrivateGuideLayer& layer, VKButton& button) override;

  // The hall's element of the step, none when the hall has none.
  pf::NodePtr elementOfStep(int stepId) const;

 private:
  void finish();

  pf::NodePtr hall_;
  std::function<void()> onFinished_;
};

}  // namespace mj
