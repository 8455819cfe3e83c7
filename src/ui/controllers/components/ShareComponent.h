#pragma once
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "services/utils/BusPayload.h"

namespace mj {

// Sharing from a screen to a WeChat chat (a capture of the screen, or the game's link) and the
// toasts of the sharing results that the bridge reports. Attached to every controller.
class ShareComponent : public ControllerComponent {
 public:
  ShareComponent() : ControllerComponent("ShareComponent") {}

  void shareScreenToWX();
  void shareScreenToWXWeb();
  // The link when the online switch "shareIsHasLink" is on for this version, else the screen.
  void shareToWeChat();

  void initEventListener() override;
  void handleQqShareResult(const BusPayload& msg);
  void handleWxShareResult(const BusPayload& msg);
  void handlePyqShareResult(const BusPayload& msg);

 private:
  // The toasts of the sharing results; 200 marks today as shared.
  void shareResult(const BusPayload& msg, const std::string& notInstalled);
};

}  // namespace mj
