#pragma once
#include <memory>

#include "ui/uikit/LayerBase.h"
#include "ui/views/RootLayerHost.h"

namespace mj {

class MarqueeBox;

// The root of a screen's own content, below the controller's other root layers. It keeps the
// screen's standard parts (background, menu, top bar), reaches the controller's other root layers,
// offers the reload hooks the controller calls and carries the marquee strip.
//
// One second after the screen has entered, a layer with a strip either queues the default
// marquee text and asks the server for its texts (the first such screen of the run), or starts
// the strip when texts wait. Leaving the screen stops the strip and cancels that wait.
class SceneRootLayer : public LayerBase {
 public:
  static constexpr float kMarqueeDelay = 1;

  // The controller comes with setController (a parameter table carries no objects).
  explicit SceneRootLayer(const pf::Table& params = pf::Table::object());

  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }
  const pf::NodePtr& getBackgroundLayer() const { return backgroundLayer_; }
  void setBackgroundLayer(const pf::NodePtr& layer) { backgroundLayer_ = layer; }
  const pf::NodePtr& getMenuNode() const { return menuNode_; }
  void setMenuNode(const pf::NodePtr& node) { menuNode_ = node; }
  const pf::NodePtr& getProfileNode() const { return profileNode_; }
  void setProfileNode(const pf::NodePtr& node) { profileNode_ = node; }
  const pf::NodePtr& getUpdateProgressNode() const { return updateProgressNode_; }
  void setUpdateProgressNode(const pf::NodePtr& node) { updateProgressNode_ = node; }
  const std::shared_ptr<MarqueeBox>& getMarqueeBox() const { return marqueeBox_; }

  // The controller's root layer of that kind; nothing without a controller.
  std::shared_ptr<AlertRootLayer> getAlertRootLayer() const;
  std::shared_ptr<GuideRootLayer> getGuideRootLayer() const;
  std::shared_ptr<LoadingRootLayer> getLoadingRootLayer() const;
  std::shared_ptr<ToastRootLayer> getToastRootLayer() const;

  // Hands the player's current record to the top bar, when one is set (a ProfileBarView).
  virtual void reloadProfile();
  // A hook the controller calls; subclasses fill it.
  virtual void reloadView() {}

  std::shared_ptr<MarqueeBox> addMarqueeBox(float x, float y, int zOrder,
                                            const pf::Table& params = pf::Table::object());
  // Starts the strip when it is not showing (new texts arrived).
  void scrollShowMarquee();
  // A system text arrived: a showing strip is emptied so that it comes at once; an idle one starts.
  void clearShowMarquee();

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The first-marquee flag is set again (a new run of the application; tests).
  static void resetFirstMarquee();

 private:
  void showMarqueeAfterEntry();
  std::shared_ptr<RootLayerHost> host() const { return controller_.as<RootLayerHost>(); }

  TargetRef controller_;
  pf::NodePtr backgroundLayer_;
  pf::NodePtr menuNode_;
  pf::NodePtr profileNode_;
  pf::NodePtr updateProgressNode_;
  std::shared_ptr<MarqueeBox> marqueeBox_;
};

}  // namespace mj
