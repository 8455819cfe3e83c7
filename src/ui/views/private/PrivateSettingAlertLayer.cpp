#include "ui/views/private/PrivateSettingAlertLayer.h"

#include "services/configs/AlertIdConfig.h"

namespace mj {

PrivateSettingAlertLayerPtr PrivateSettingAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<PrivateSettingAlertLayer>(params);
  layer->initLayout();
  return layer;
}

PrivateSettingAlertLayer::PrivateSettingAlertLayer(const pf::Table& params)
    : StandInAlertLayer("PrivateSettingAlertLayer", {AlertId::kPrivateSetting, params, nullptr}) {
  const pf::Table settings = params.is_object() ? params.value("settingData", pf::Table()) : pf::Table();
  newData_ = settings.is_object() ? settings : pf::Table::object();
}

}  // namespace mj
