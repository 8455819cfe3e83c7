#pragma once
#include <string>

#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The dialogs of a lost connection: the network error and the login again. Each closes the other dialogs
// first (not the top numbers), then the loading indicator goes and the connection is closed.
class ConnectionAlertOpeners {
 public:
  explicit ConnectionAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  // None when the current screen hides network errors, a web view is open or the dialog is open.
  NormalAlertLayerPtr showNetworkError(const std::string& errorMsg);
  NormalAlertLayerPtr showLoginAgain();

 private:
  // Closes every dialog but the top numbers before a connection dialog of that number; false, and
  // nothing closed, while one of that number is open.
  bool clearForConnectionAlert(int id);
  // After a connection dialog: the controller's loading view goes and the connection is closed.
  void dropConnection();

  AlertRootLayer& alerts_;
};

}  // namespace mj
