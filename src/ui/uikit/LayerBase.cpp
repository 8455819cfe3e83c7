#include "ui/uikit/LayerBase.h"

#include "services/utils/NodeHelpers.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"

namespace mj {

LayerBase::LayerBase(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Director::getInstance().getWinSize());
}

void LayerBase::logConstruction(const pf::Node& layer) {
  pf::platformLog(pf::LogLevel::Info,
                  "xxxxxxxxxxxxxxxxxxxx " + NodeHelpers::className(layer) + " xxxxxxxxxxxxxxxxxxxx");
}

}  // namespace mj
