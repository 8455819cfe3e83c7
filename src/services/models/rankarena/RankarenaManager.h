#pragma once
#include <optional>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The ranked season. Not built yet: the login's request for its settings is only logged, and the
// season board's tab stays absent until its configuration is built (tests set one).
class RankarenaManager : public ManagerBase {
 public:
  virtual void requestRankArenaInfoConfig();

  // The season board's tab record {id, redPointContent}; none before its configuration arrived.
  const std::optional<pf::Table>& getRankTabData() const { return rankTabData_; }
  void setRankTabData(std::optional<pf::Table> tab) { rankTabData_ = std::move(tab); }
  // A tab with a red-point content has an unread point until it is marked seen.
  void checkUnreadRedPoint(bool markSeen = false);
  bool hasUnreadRedPoint() const { return hasUnreadRedPoint_; }

 private:
  std::optional<pf::Table> rankTabData_;
  bool hasUnreadRedPoint_ = false;
  bool seen_ = false;
};

}  // namespace mj
