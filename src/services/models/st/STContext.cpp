/*
 * Holds the one process-wide STContext behind function-local statics, so statistics code can read
 * a usable context at any time; the class defaults answer until bindSTContext supplies an
 * implementation, and again after it is given null.
 */
#include "services/models/st/STContext.h"

#include "services/utils/AppMiddleManager.h"

namespace mj {

namespace {

std::shared_ptr<STContext>& boundContext() {
  static std::shared_ptr<STContext> context = std::make_shared<STContext>();
  return context;
}

bool& bound() {
  static bool isBound = false;
  return isBound;
}

}  // namespace

std::string STContext::getNetworkName() const { return gAppMiddleMgr().getApnTypeName(); }

void bindSTContext(std::shared_ptr<STContext> context) {
  // Read before the move on the next line, which leaves the parameter null.
  bound() = context != nullptr;
  boundContext() = context ? std::move(context) : std::make_shared<STContext>();
}

bool isSTContextBound() { return bound(); }

STContext& getSTContext() { return *boundContext(); }

}  // namespace mj
