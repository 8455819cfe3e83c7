#pragma once
#include <optional>
#include <vector>

#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/guide/GuideLayer.h"

namespace mj {

class PrivateGuideLayer;

// What a private-hall guide step tells its target (the private hall controller).
class PrivateGuideLayerTarget : public virtual ViewTarget {
 public:
  virtual void guideLayerOnClicked(PrivateGuideLayer& layer, VKButton& button) = 0;
};

// One step of the private hall's guide: the whole screen dark, the hall's element of the step
// lifted above the dark behind a touch blocker (seen, not usable), and a bubble with the step's
// text and its button. When the layer goes, each lifted node returns to its parent at its old
// position, drawing order and enabled state.
// Params: guideId (1), tipPosX/tipPosY (screen centre), tipDir ("top", "right" or none), btnColor
// (kNewYellowButton), btnText ("下一步"), width/height (548 × 334).
class PrivateGuideLayer : public GuideLayer, public GuideNodesLayer {
 public:
  static constexpr int kLiftedZ = 2;
  static constexpr int kBlockZ = 5;
  static constexpr int kBubbleZ = 10;

  explicit PrivateGuideLayer(const pf::Table& params = pf::Table::object());

  int getGuideId() const override { return guideId_; }
  const std::string& getTipDir() const { return tipDir_; }
  const pf::NodePtr& getGuideAlert() const { return guideAlert_; }
  const RichLabelPtr& getContent() const { return content_; }
  const VKButtonPtr& getButton() const { return button_; }
  const pf::NodePtr& getArrow() const { return arrow_; }
  void addGuideNodes(const std::vector<GuideNodeEntry>& entries) override;
  // Gives every lifted node back to its parent; done once, also when the layer starts to leave.
  void removeGuideNodes();
  void onExitTransitionDidStart() override;

 private:
  struct Lifted {
    GuideNodeEntry entry;
    pf::Vec2 position;
    int zOrder = 0;
    std::uint64_t arrival = 0;
    std::optional<bool> enabled;  // only for controls
  };
  void buildBubble(const pf::Table& params);
  void addArrow();

  int guideId_ = 1;
  std::string tipDir_;
  pf::NodePtr guideAlert_;
  RichLabelPtr content_;
  VKButtonPtr button_;
  pf::NodePtr arrow_;
  pf::NodePtr blockNode_;
  std::vector<Lifted> guideNodes_;
};

}  // namespace mj
