#include "ui/views/private/table/PrivateHeadInfoAlertLayer.h"

namespace mj {

PrivateHeadInfoAlertLayerPtr PrivateHeadInfoAlertLayer::create(const pf::Table& params) {
  auto card = LayerBase::create<PrivateHeadInfoAlertLayer>(params);
  card->initLayout(params);
  return card;
}

void PrivateHeadInfoAlertLayer::setHeadCellRect(const pf::Rect& headRect) { (void)headRect; }

pf::Vec2 PrivateHeadInfoAlertLayer::bubbleOrigin(const pf::Rect& headRect, const pf::Size& bubble, const pf::Size& screen) {
  (void)headRect;
  (void)bubble;
  (void)screen;
  return pf::Vec2();
}

bool PrivateHeadInfoAlertLayer::isSilenceEnabled(const pf::Table& params) const {
  return PrivatePlayerInfoAlertLayer::isSilenceEnabled(params);
}

int PrivateHeadInfoAlertLayer::seatTag(const pf::Table& params) const { return PrivatePlayerInfoAlertLayer::seatTag(params); }

bool PrivateHeadInfoAlertLayer::isSeatEnabled(const pf::Table& params, int tag) const {
  return PrivatePlayerInfoAlertLayer::isSeatEnabled(params, tag);
}

void PrivateHeadInfoAlertLayer::initLayout(const pf::Table& params) { PrivatePlayerInfoAlertLayer::initLayout(params); }

}  // namespace mj
