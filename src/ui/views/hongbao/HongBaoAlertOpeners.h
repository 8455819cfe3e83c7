#pragma once
#include <string>

#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The red-envelope dialogs: too little to take out, the envelope code, the rules, the first envelope and
// its flying animation.
class HongBaoAlertOpeners {
 public:
  explicit HongBaoAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  NormalAlertLayerPtr showHongBaoNotEnough();
  // Copies the code first; a failed copy shows a toast and the dialog still opens.
  NormalAlertLayerPtr showCopyHongBaoCode(const std::string& code);
  NormalAlertLayerPtr showShouQiHongBaoRuleAlert();
  NormalAlertLayerPtr showHongBaoTiXianRuleAlert();
  AlertLayerBasePtr showXinShouHongBaoAlertLayer(const pf::Table& params);
  AlertLayerBasePtr showShouQiHongBaoAnimAlertLayer(const pf::Table& params);

 private:
  AlertRootLayer& alerts_;
};

}  // namespace mj
