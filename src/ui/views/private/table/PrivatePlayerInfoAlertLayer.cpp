#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"

#include "ui/uikit/LayerBase.h"

namespace mj {

PrivatePlayerInfoAlertLayerPtr PrivatePlayerInfoAlertLayer::create(const pf::Table& params) {
  auto card = LayerBase::create<PrivatePlayerInfoAlertLayer>(params);
  card->initLayout(params);
  return card;
}

void PrivatePlayerInfoAlertLayer::registerView() {}

PrivatePlayerInfoAlertLayer::PrivatePlayerInfoAlertLayer(const pf::Table& params) : AlertLayerBase(params) {}

void PrivatePlayerInfoAlertLayer::changeSilenceStatus(bool silence) { silence_ = silence; }

void PrivatePlayerInfoAlertLayer::setHeadCellRect(const pf::Rect& headRect) { (void)headRect; }

bool PrivatePlayerInfoAlertLayer::isSilenceEnabled(const pf::Table& params) const {
  (void)params;
  return false;
}

int PrivatePlayerInfoAlertLayer::seatTag(const pf::Table& params) const {
  (void)params;
  return kSeatTag;
}

bool PrivatePlayerInfoAlertLayer::isSeatEnabled(const pf::Table& params, int tag) const {
  (void)params;
  (void)tag;
  return false;
}

void PrivatePlayerInfoAlertLayer::initLayout(const pf::Table& params) { (void)params; }

std::shared_ptr<PrivatePlayerInfoTarget> PrivatePlayerInfoAlertLayer::cardTarget() const {
  return std::dynamic_pointer_cast<PrivatePlayerInfoTarget>(getAlertTarget());
}

}  // namespace mj
