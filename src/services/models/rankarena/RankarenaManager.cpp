#include "services/models/rankarena/RankarenaManager.h"

#include "services/utils/Log.h"

namespace mj {

void RankarenaManager::requestRankArenaInfoConfig() {
  print_manager("RankarenaManager:requestRankArenaInfoConfig");
}

void RankarenaManager::checkUnreadRedPoint(bool markSeen) {
  if (markSeen) seen_ = true;
  const bool content = rankTabData_ && rankTabData_->is_object() && !rankTabData_->value("redPointContent", pf::Table()).is_null();
  hasUnreadRedPoint_ = content && !seen_;
}

}  // namespace mj
