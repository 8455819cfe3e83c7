#pragma once
#include <optional>
#include <string>

#include "platform/base/HostSlot.h"
#include "platform/base/Table.h"

namespace mj {

// What the feature models and the robots ask of the screens the UI shows: a toast on the current
// controller's toast layer, and a switch to another scene. The composition root binds it; unbound,
// as while no application object exists, nothing is shown.
class ScreenHost : public pf::HostSlot<ScreenHost> {
 public:
  virtual ~ScreenHost() = default;

  // Shows for the seconds given, or none for the toast layer's own duration.
  virtual void addToast(const std::string& /*text*/, std::optional<double> /*seconds*/) {}
  // Switches at once (no transition) to the scene of that name, built from the parameters.
  virtual void enterScene(const std::string& /*name*/, const pf::Table& /*params*/) {}
};

}  // namespace mj
