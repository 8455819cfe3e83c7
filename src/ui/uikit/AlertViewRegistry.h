#pragma once
#include <functional>
#include <map>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/StandInAlertLayer.h"

namespace mj {

// Feature dialogs by view name (their class name). A feature registers its dialog class when it
// lands; until then its name makes a StandInAlertLayer of that name.
class AlertViewRegistry {
 public:
  using Factory = std::function<AlertLayerBasePtr(const AlertViewArgs& args)>;

  static void registerView(const std::string& name, Factory factory);
  static bool hasView(const std::string& name);
  // The dialog of that name, made but not pushed.
  static AlertLayerBasePtr createView(const std::string& name, const AlertViewArgs& args);
  static void reset();

 private:
  static std::map<std::string, Factory>& factories();
};

}  // namespace mj
