#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/utils/Mediator.h"

namespace mj::launch {

class UpdateProgressMediator;

// The whole-app update alert: two buttons titled by the forced flag and the download status (an
// empty title hides its button), the status's text, the award, the banner and the no-Wi-Fi warning
// (checked every frame). The banner is cached under the writable directory, named by its address's
// digest; only an answer that decodes as an image is kept.
class UpdateAlertMediator : public Mediator {
 public:
  static constexpr const char* kBannerDir = "update_banner/";

  explicit UpdateAlertMediator(const pf::NodePtr& component, std::string titleTable = "StrUpdateBtnTitle");
  ~UpdateAlertMediator() override;
  void setStatus(int status);
  void onCleanup() override;
  void onButton(const std::string& name);
  std::optional<int> getShownStatus() const { return shown_; }
  UpdateProgressMediator* getProgress() const { return progress_.get(); }

  // The layout of the alert for the update's award and banner.
  static std::string layoutFor(bool award, bool banner);
  // The cache file of a banner address: its digest and ".jpg" or ".png" as the address ends.
  static std::string bannerPath(const std::string& url);

 private:
  void showButtons(const std::string& green, const std::string& yellow);
  void showAward();
  void loadBanner();
  void showBanner(const std::string& path);
  void refreshNoWifiWarning();

  std::string titleTable_;
  std::optional<int> shown_;
  float infoY_ = 0, greenX_ = 0, yellowX_ = 0;
  std::unique_ptr<UpdateProgressMediator> progress_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace mj::launch
