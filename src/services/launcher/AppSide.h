#pragma once
#include <memory>
#include <string>

namespace mj {

// What the launcher's hand-over asks of the running app: whether a controller is current, whether
// its round is being played, and a toast on the controller's toast layer. Bound by the
// application object once it exists.
class AppSide {
 public:
  virtual ~AppSide() = default;
  virtual bool hasController() const = 0;
  // The current controller offers a round model and that round is in play.
  virtual bool isRoundInPlay() const = 0;
  virtual void showToast(const std::string& text) = 0;
};

void bindAppSide(std::shared_ptr<AppSide> side);
AppSide* getAppSide();

}  // namespace mj
