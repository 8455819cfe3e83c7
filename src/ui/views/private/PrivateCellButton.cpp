#include "ui/views/private/PrivateCellButton.h"

#include <string>

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/render/Sprite.h"

namespace mj {

PrivateCellButtonPtr PrivateCellButton::create(std::optional<PrivateCellButtonConfig> btnType) {
  return NodeBase::create<PrivateCellButton>(btnType);
}

PrivateCellButton::PrivateCellButton(std::optional<PrivateCellButtonConfig> btnType)
    : btnType_(btnType.value_or(PrivateCellButtonConfig::kShare)) {
  KitAtlas::addPlist(kAtlas);
  // Picture and title side by side in one face, so that greying the button greys both.
  auto background = pf::Sprite::create(kBackgroundImage);
  const pf::Size size = background->getContentSize();
  auto face = pf::Node::create();
  face->setContentSize(size);
  background->setPosition(size.width / 2, size.height / 2);
  face->addChild(background);
  auto title = pf::Sprite::create(std::string("#") + getPrivateCellButtonImage(btnType_));
  title->setPosition(size.width / 2, size.height / 2);
  face->addChild(title);
  // The button lets the touch through, so the row under it hears it too, after the button: a list
  // tells a tap on a row's button from a tap on the row.
  button_ = ButtonHelper::createScaleButton(face, kPressedScale, std::nullopt, false);
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setTag(static_cast<int>(btnType_));
  addChild(button_);
}

void PrivateCellButton::setClickedListener(VKButton::ClickedListener listener) {
  if (button_) button_->setClickedListener(std::move(listener));
}

pf::Size PrivateCellButton::getContentSize() const { return button_ ? button_->getContentSize() : pf::Size(); }

void PrivateCellButton::setEnabled(bool enabled) {
  if (!button_) return;
  button_->setEnabled(enabled);
  NodeHelpers::setGray(*button_, !enabled);
}

bool PrivateCellButton::getEnabled() const { return button_ && button_->getEnabled(); }

}  // namespace mj
