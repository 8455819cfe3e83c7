/*
 * Builds the guide's start dialog from a row of text and wires its two buttons. registerView makes
 * it available by name, create has the base class build it, and initLayout then puts this dialog's
 * own answers on the buttons. Both answers end in hide, the left one after telling the target.
 */
#include "ui/views/private/PrivateGuideStartLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "ui/uikit/AlertViewRegistry.h"

namespace mj {

PrivateGuideStartLayerPtr PrivateGuideStartLayer::create(const pf::Table& params) {
  const pf::Table info = params.is_object() ? params.value("info", pf::Table()) : pf::Table();
  auto made = NormalAlertLayer::create<PrivateGuideStartLayer>(info);
  if (!made) return nullptr;
  made.value()->setId(AlertId::kPrivateGuide);
  return made.value();
}

void PrivateGuideStartLayer::registerView() {
  AlertViewRegistry::registerView("PrivateGuideStartLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void PrivateGuideStartLayer::initLayout(const pf::Table& row) {
  NormalAlertLayer::initLayout(row);
  if (const VKButtonPtr& start = getLeftButton()) start->setClickedListener([this](VKButton&, bool) { startOnClicked(); });
  if (const VKButtonPtr& later = getRightButton()) later->setClickedListener([this](VKButton&, bool) { close(); });
}

void PrivateGuideStartLayer::startOnClicked() {
  // The target's answer may drop the last outside reference to the dialog, and hide still needs
  // it.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<PrivateGuideStartTarget>()) target->guideStartOnClicked(*this);
  hide(true);
}

void PrivateGuideStartLayer::close(pf::Node*) { hide(true); }

}  // namespace mj
