#pragma once
#include <functional>
#include <map>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/AlertViewArgs.h"

namespace mj {

// Feature dialogs by view name (their class name), each registered by its feature. A name that no
// dialog answers opens nothing: an error line names it.
class AlertViewRegistry {
 public:
  using Factory = std::function<AlertLayerBasePtr(const AlertViewArgs& args)>;

  static void registerView(const std::string& name, Factory factory);
  static bool hasView(const std::string& name);
  // The dialog of that name, made but not pushed; none for an unknown name.
  static AlertLayerBasePtr createView(const std::string& name, const AlertViewArgs& args);
  static void reset();

 private:
  static std::map<std::string, Factory>& factories();
};

}  // namespace mj
