/*
 * Builds a tab button from three faces, with an icon and a caption above them, and refills the
 * last two from the tab's data. `create` runs `build` before handing the cell out, which
 * `resetData` relies on because it uses the icon and caption unchecked.
 */
#include "ui/views/bag/BagTabCell.h"

#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kIconY = 56;
constexpr float kCaptionY = 22;

// The common tab face stretched to the cell as nine pieces, mirrored left to right.
pf::NodePtr face(const char* image) {
  auto face = pf::Scale9Sprite::create(image);
  face->setPreferredSize(pf::Size(BagTabCell::kWidth, BagTabCell::kHeight));
  face->setScaleX(-1);
  face->setPosition(BagTabCell::kWidth / 2, BagTabCell::kHeight / 2);
  return face;
}

}  // namespace

BagTabCellPtr BagTabCell::create() {
  auto cell = std::make_shared<BagTabCell>();
  cell->build();
  return cell;
}

void BagTabCell::build() {
  const pf::Size size(kWidth, kHeight);
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto normal = face(kNormalImage);
  auto pressed = face(kSelectedImage);
  // Pressed and selected share an image but need a node each, since the button holds them as
  // separate faces.
  auto selected = face(kSelectedImage);
  for (const auto& node : {normal, pressed, selected}) addChild(node);
  setNormalBackground(normal);
  setOnBackground(pressed);
  setSelectedBackground(selected);
  updateTitleState(getState());  // only the face of the resting state shows
  // An empty sprite stands in until data arrives, so `resetData` can always remove the old icon
  // without a test.
  icon_ = pf::Sprite::create();
  icon_->setPosition(kWidth / 2, kIconY);
  addChild(icon_, 1);
  caption_ = pf::Label::createWithSystemFont("", "", kFontSize);
  caption_->setTextColor(pf::Color4B(255, 255, 255, 255));
  caption_->enableOutline(pf::Color4B(60, 30, 0, 255), 2);
  caption_->setPosition(kWidth / 2, kCaptionY);
  addChild(caption_, 1);
}

void BagTabCell::resetData(const BagTabDataPtr& tab) {
  data_ = tab;
  caption_->setString(tab ? tab->getName() : "");
  const bool hasImage = tab && !tab->getImage().empty();
  // The icon is replaced, not repainted, so its position and layer are set again, and a pointer
  // taken from `getIcon` earlier no longer names the shown one.
  icon_->removeFromParent();
  icon_ = hasImage ? pf::Sprite::create(tab->getImage()) : pf::Sprite::create();
  icon_->setVisible(hasImage);
  icon_->setPosition(kWidth / 2, kIconY);
  addChild(icon_, 1);
}

}  // namespace mj
