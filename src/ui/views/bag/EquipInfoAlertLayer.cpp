/*
 * Wraps a BagEquipNode and a close button in a centred dialog that shows itself at the end of its
 * layout. Creation runs before the target is known, so the panel gets its target only when the
 * dialog enters the scene.
 */
#include "ui/views/bag/EquipInfoAlertLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kCloseFromRight = 42;
constexpr float kCloseFromTop = 48;

}  // namespace

EquipInfoAlertLayerPtr EquipInfoAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<EquipInfoAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void EquipInfoAlertLayer::registerView() {
  AlertViewRegistry::registerView("EquipInfoAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void EquipInfoAlertLayer::initLayout() {
  setId(AlertId::kEquipInfo);
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
  // The panel's atlases, once per screen, so that the dialog opens in any scene.
  if (auto screen = app() ? app()->getScreen() : nullptr) {
    // Requested before the panel is made, so that the atlases come ahead of the sprites that draw
    // from them.
    screen->addPlist(PlistResConfig::BAG_PLIST);
    screen->addPlist(PlistResConfig::SUBPAGE_PLIST);
  }
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  equipNode_ = std::make_shared<BagEquipNode>(pf::Size(kWidth, kHeight));
  root->addChild(equipNode_);
  closeButton_ = ButtonHelper::createScaleButton(pf::Sprite::create(kCloseImage), 1.06f);
  closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Measured from the top right corner: 440 - 42 = 398 and 515 - 48 = 467.
  closeButton_->setPosition(kWidth - kCloseFromRight, kHeight - kCloseFromTop);
  // The layer holds the button, so the listener captures a plain this; a shared pointer here would
  // keep the layer alive through its own child.
  closeButton_->setClickedListener([this](VKButton&, bool) { close(); });
  root->addChild(closeButton_, 5);
  show();
}

void EquipInfoAlertLayer::onEnter() {
  AlertLayerBase::onEnter();
  equipNode_->setTarget(getTarget());
}

}  // namespace mj
