#pragma once
#include "ui/uikit/AlertRootLayer.h"
#include "services/models/ad/AdData.h"

namespace mj {

// The lobby's own dialogs and panels, as any screen opens them on its dialog root layer: saving the
// profile, the exit offer, the service call, the notice, feedback and terms, the settings, rules,
// task, VIP, title and activity panels, the advert and the newbie sign-in.
class SystemAlertOpeners {
 public:
  explicit SystemAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  NormalAlertLayerPtr showSaveInfo();
  // The exit dialog chosen by the first true condition; none when the channel shows its own.
  NormalAlertLayerPtr showExit();
  NormalAlertLayerPtr showCallService();
  AlertLayerBasePtr showNotice();
  AlertLayerBasePtr showFeedbackAlert();
  void showServiceProtocolAlertLayer();
  void showSettingAlertLayer(const pf::Table& params);
  void showRulesAlertLayer(const pf::Table& params);
  void showTaskAlertLayer(const pf::Table& params);
  void showVipAlertLayer(const pf::Table& params);
  NormalAlertLayerPtr showGetPointAlert();
  void showTitleAlertLayer(const pf::Table& params);
  // The activity centre on the parameters' tab (else the first activity's, else -1 for the event).
  AlertLayerBasePtr showActivityAlert(bool animate, bool automatic, const pf::Table& params);
  AlertLayerBasePtr showAdAlert(const AdDataPtr& adData);
  AlertLayerBasePtr showNewbieSignAlert();

 private:
  AlertRootLayer& alerts_;
};

}  // namespace mj
