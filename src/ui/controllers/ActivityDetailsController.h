#pragma once
#include <memory>

#include "ui/controllers/ControllerBase.h"
#include "ui/views/activity/ActivityDetailsRootLayer.h"

namespace mj {

// The controller of the activity details screen: it builds the screen for the record it was given,
// opens the award dialog for the activity awards and keeps the shown record's count. A template
// that cannot be had ends the loading text with a toast.
class ActivityDetailsController : public ControllerBase {
 public:
  static constexpr const char* kTplFailedToast = "活动加载失败，请重新尝试";

  ActivityDetailsController() : ControllerBase("ActivityDetailsController") {}
  void ctor(const pf::Table& params) override;

  std::shared_ptr<ActivityDetailsRootLayer> getDetailsRootLayer() const {
    return std::dynamic_pointer_cast<ActivityDetailsRootLayer>(getSceneRootLayer());
  }
  void onEnterTransitionFinish() override;
  void backOnClicked() override;

 protected:
  void initSceneRootLayer(const pf::Table& params) override;
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;

 private:
  void onActivityList(const BusPayload& msg);
  void onAward(const BusPayload& msg);
  void onAddCount(const BusPayload& msg);
  void onTplFailed(const BusPayload& msg);
};

}  // namespace mj
