/*
 * Builds a tab button whose face, icon and name are laid out at fixed places, then fills it from a
 * tab record. create() must come before resetData(), because the label and a first, empty icon are
 * made in build(). The name keeps one colour in all states; only the face changes.
 */
#include "ui/views/store/StoreTabCell.h"

#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kIconX = 62;
constexpr float kNameX = 150;

pf::NodePtr face(const char* image) {
  auto sprite = pf::Scale9Sprite::create(image);
  sprite->setPreferredSize(pf::Size(StoreTabCell::kWidth, StoreTabCell::kHeight));
  return sprite;
}

}  // namespace

StoreTabCellPtr StoreTabCell::create() {
  auto cell = std::make_shared<StoreTabCell>();
  cell->build();
  return cell;
}

void StoreTabCell::build() {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto add = [this](const char* image) {
    pf::NodePtr node = face(image);
    node->setPosition(kWidth / 2, kHeight / 2);
    addChild(node);
    return node;
  };
  setNormalBackground(add(kNormalImage));
  setOnBackground(add(kOnImage));
  setSelectedBackground(add(kOnImage));
  // An empty sprite stands in until there is data, so resetData() has an icon to remove on its
  // first call too.
  icon_ = pf::Sprite::create();
  addChild(icon_, 1);
  name_ = pf::Label::createWithSystemFont("", "", kFontSize);
  name_->setTextColor(pf::Color4B(255, 246, 220, 255));
  name_->enableOutline(pf::Color4B(90, 40, 10, 255), 2);
  name_->setPosition(kNameX, kHeight / 2);
  addChild(name_, 1);
}

void StoreTabCell::resetData(const StoreTabDataPtr& tab) {
  data_ = tab;
  name_->setString(tab ? tab->getName() : "");
  // A null tab, or one without an image, leaves a hidden empty sprite, so the icon is still an
  // object to ask.
  const bool hasImage = tab && !tab->getImage().empty();
  // The sprite is replaced, not refilled; without this the former icon would stay under the new
  // one.
  icon_->removeFromParent();
  icon_ = hasImage ? pf::Sprite::create(tab->getImage()) : pf::Sprite::create();
  icon_->setVisible(hasImage);
  icon_->setPosition(kIconX, kHeight / 2);
  addChild(icon_, 1);
}

}  // namespace mj
