#include "services/models/st/STContext.h"

#include "services/utils/AppMiddleManager.h"

namespace mj {

namespace {

std::shared_ptr<STContext>& boundContext() {
  static std::shared_ptr<STContext> context = std::make_shared<STContext>();
  return context;
}

}  // namespace

std::string STContext::getNetworkName() const { return gAppMiddleMgr().getApnTypeName(); }

void bindSTContext(std::shared_ptr<STContext> context) {
  boundContext() = context ? std::move(context) : std::make_shared<STContext>();
}

STContext& getSTContext() { return *boundContext(); }

}  // namespace mj
