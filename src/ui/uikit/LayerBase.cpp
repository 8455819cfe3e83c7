/*
 * Sizes a layer to the window and writes its construction line to the log; constructionLogged_
 * keeps that to one line although create and each onEnter ask for it.
 */
#include "ui/uikit/LayerBase.h"

#include "services/utils/NodeHelpers.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"

namespace mj {

LayerBase::LayerBase(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Director::getInstance().getWinSize());
}

void LayerBase::onEnter() {
  logConstruction();
  NodeBase::onEnter();
}

void LayerBase::logConstruction() {
  if (constructionLogged_) return;
  constructionLogged_ = true;
  pf::platformLog(pf::LogLevel::Info,
                  "xxxxxxxxxxxxxxxxxxxx " + NodeHelpers::className(*this) + " xxxxxxxxxxxxxxxxxxxx");
}

}  // namespace mj
