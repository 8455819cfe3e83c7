#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ui/uikit/LayerBase.h"
#include "ui/views/guide/PackageGuideParams.h"

namespace mj {

// A node a screen hands in to be lifted onto a guide layer, the node to give it back to, and what
// else the layer needs of it (a glow image name, a width and a height).
struct GuideNodeEntry {
  pf::NodePtr node;
  pf::NodePtr parent;
  pf::Table extra = pf::Table::array();
};

// A guide layer that carries a guide id and lifts screen nodes onto itself (the private hall's).
class GuideNodesLayer {
 public:
  virtual ~GuideNodesLayer() = default;
  virtual int getGuideId() const = 0;
  virtual void addGuideNodes(const std::vector<GuideNodeEntry>& entries) = 0;
  virtual void showGuideAlert() {}
};

// A tutorial step's control to point at and what its bubble calls when it is skipped.
struct GuideStepParams {
  pf::NodePtr node;
  std::function<void()> callBack;
};

// The tutorial overlay of a screen, above the dialogs (z 200). It shows at most one guide layer: a
// step of the newbie guide (the dimmed screen with a lit hole over the control to use and the
// step's bubble) or the gift-pack guide. A step runs at most once on a layer: the id of the last
// step started stays and blocks that same step for the rest of the screen.
class GuideRootLayer : public LayerBase, public PackageGuideTarget {
 public:
  static constexpr int kGuideLayerZ = 10;

  explicit GuideRootLayer(const pf::Table& params = pf::Table::object());

  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }
  // The guide layer shown now, none when no guide shows.
  const pf::NodePtr& getGuideLayer() const { return guideLayer_; }
  void setGuideLayer(const pf::NodePtr& layer) { guideLayer_ = layer; }
  // The last step started here, 0 before any.
  int getExecuteingGuideId() const { return executeingGuideId_; }

  // True when the step may run now: logged in, the step belongs to the line, the guide is on and
  // its main line unfinished, and this layer presents the step. Done flags are not looked at.
  bool checkGuideProgress(int line, int stepId);
  void executeGuideStep(int stepId, const GuideStepParams& params);
  bool checkGuideSetpIsDone(int stepId);
  void setGuideStepIsDone(int line, int stepId, bool done);
  void removeGuideLayer() override;

  void collectGuideNodeData(int guideId, std::vector<GuideNodeEntry> entries);
  const std::vector<GuideNodeEntry>* getGuideNodeDataById(int guideId) const;
  void addGuideNodes();

  // The gift-pack guide replaces any guide layer; false, leaving the layer as it is, when logged out.
  bool checkPackageStorage(const PackageGuideParams& params);
  bool executePackageGuide(const PackageGuideParams& params);
  // A glow over a button's background that grows and shrinks for ever; it stays after the guide.
  pf::NodePtr showGrowAnim(const pf::NodePtr& background);

 protected:
  using Presenter = bool (GuideRootLayer::*)(int stepId, const GuideStepParams& params);
  // The step presenters this layer has; a subclass adds its own.
  virtual Presenter presenterFor(int stepId) const;
  void setExecuteingGuideId(int stepId) { executeingGuideId_ = stepId; }

  bool executeGuideStep_1(int stepId, const GuideStepParams& params);
  bool executeGuideStep_2(int stepId, const GuideStepParams& params);
  bool executeGuideStep_3(int stepId, const GuideStepParams& params);
  bool executeGuideStep_4(int stepId, const GuideStepParams& params);
  bool executeGuideStep_5(int stepId, const GuideStepParams& params);
  bool executeGuideStep_6(int stepId, const GuideStepParams& params);

 private:
  // Shows the guide layer with the hole (and second rectangle) and the bubble of the row, its
  // picture centred at `bubbleCentre`.
  void showStep(const pf::Vec2& pos, const pf::Size& rect, int row, const pf::Vec2& bubbleCentre,
                std::function<void()> callBack = {}, std::optional<pf::Vec2> pos2 = std::nullopt,
                std::optional<pf::Size> rect2 = std::nullopt);
  static pf::Vec2 bubbleCentreOfBag();

  TargetRef controller_;
  pf::NodePtr guideLayer_;
  int executeingGuideId_ = 0;
  std::map<int, std::vector<GuideNodeEntry>> guideNodeData_;
};

}  // namespace mj
