#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/LayerBase.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/public/LoadingLayer.h"

namespace mj {

// Set while the restore indicator is up; the online play skips a second table restore meanwhile.
inline bool kRestoreLoading = false;

// Owns the one loading indicator of a screen, above the dialogs and the guide and below the
// toasts. Showing again while one is up only updates it (a record without a time-out keeps the
// earlier time-out and its callback). The developer builds' version line lies in the developer
// layer, under the dialogs (TestRootLayer).
class LoadingRootLayer : public LayerBase, public AlertCloseListener {
 public:
  static constexpr const char* kLoginAgainTimeOut = "重新连接超时";

  // The controller comes with setController (a parameter table carries no objects).
  explicit LoadingRootLayer(const pf::Table& params = pf::Table::object());

  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }
  const LoadingLayerPtr& getLoadingLayer() const { return loadingLayer_; }

  LoadingLayerPtr showLoading(const LoadingParams& params);
  // Always clears kRestoreLoading; the indicator shrinks away in 0.1 s when animated, else at once.
  void hideLoading(bool animate = false);
  void didCloseAlertLayer(AlertLayerBase& alert) override;
  // With an indicator up the key goes to it and no further (true); false without one.
  bool backKeyOnClicked();

  void showLoginAgain();
  void showPayLoading();
  void showRestoreLoading();
  void showCheckVersionLoading(std::function<void()> then = {});
  void showGetingActivityInfoLoading();
  void showArenaOnlookingLoading();
  void showNetworkLoading(const std::string& text, float delayShowTime);

 private:
  std::shared_ptr<AlertRootLayer> alertRootLayer() const;
  std::function<void(LoadingLayer&)> hideLoadingCallback();

  TargetRef controller_;
  LoadingLayerPtr loadingLayer_;
};

}  // namespace mj
