#pragma once
#include <functional>
#include <optional>

#include "ui/views/GuideRootLayer.h"
#include "ui/views/guide/PrivateGuideLayer.h"

namespace mj {

// The hall's elements that the guide lifts, one per step; the invite panel is none when no share
// way is on. The hall hands them over from its getters.
struct PrivateGuideElements {
  pf::NodePtr roomSprite;  // step 1: the own-room tile
  pf::NodePtr nameLabel;   // step 2: the name banner with the room number
  pf::NodePtr inviteNode;  // step 3: the invite panel
  pf::NodePtr searchNode;  // step 4: the search tile
};

// The private hall's guide root. It runs the hall guide over the hall's elements (handed over with
// setElements, or else found among the children of a hall node by the names "RoomSpriteNode",
// "PrivateHallNameNode", "PrivateInviteNode" and "SearchSpriteNode") and plays the hall
// controller's part of the flow: the bubble's button leaves the step, passes over steps whose
// element the hall lacks and, after the last, marks the guide done (stored 0.1 s later) and calls
// `onFinished` (where the hall offers its gift).
class PrivateGuideRootLayer : public GuideRootLayer, public PrivateGuideLayerTarget {
 public:
  explicit PrivateGuideRootLayer(const pf::NodePtr& hall = nullptr);

  void setHall(const pf::NodePtr& hall) { hall_ = hall; }
  void setElements(const PrivateGuideElements& elements) { elements_ = elements; }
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
  std::optional<PrivateGuideElements> elements_;
  std::function<void()> onFinished_;
};

}  // namespace mj
