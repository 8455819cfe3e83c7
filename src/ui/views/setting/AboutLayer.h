#pragma once
#include <memory>

#include "ui/uikit/VKButton.h"
#include "ui/views/setting/SettingPanelLayer.h"
#include "platform/render/Label.h"

namespace mj {

// What the About page tells its target (the settings window) about its two buttons.
struct AboutLayerTarget : public virtual ViewTarget {
  virtual void onAboutCheckUpdateClicked() = 0;
  virtual void onAboutServiceProtocolClicked() = 0;
};

// The About page: logo, version line, company and rights lines, and the update-check and terms
// buttons (the first not in app-store builds).
class AboutLayer : public SettingPanelLayer {
 public:
  static constexpr const char* kLogo = "res/image/setting/setting_logo.png";

  static std::shared_ptr<AboutLayer> create(const pf::Table& params = pf::Table::object());
  explicit AboutLayer(const pf::Table& params = pf::Table::object());

  // "版本号: <app version>    资源号: <resource version>"; 0.0 when the native call gives nothing.
  static std::string versionLine();

  const VKButtonPtr& getCheckUpdateButton() const { return checkUpdate_; }
  const VKButtonPtr& getServiceProtocolButton() const { return serviceProtocol_; }
  const pf::LabelPtr& getVersionLabel() const { return version_; }
  const pf::NodePtr& getInfoNode() const { return info_; }

 private:
  void initLayout();

  VKButtonPtr checkUpdate_, serviceProtocol_;
  pf::LabelPtr version_;
  pf::NodePtr info_;  // logo and version line
};

}  // namespace mj
