#pragma once
#include <optional>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/gameRules/RuleContentTabData.h"
#include "services/models/gameRules/RuleTabData.h"

namespace mj {

// The tab lists of the rules dialog: the variant tabs and the content tabs, each from its table in
// display order (seq ascending), built on first use. A variant without an illustrated guide has no
// special-rules tab.
class RuleManager : public ManagerBase {
 public:
  void initConfig() override;
  void reloadConfig() override;

  const std::vector<RuleTabData>& getTabDataArr();
  const std::vector<RuleContentTabData>& getRuleContentTabDataArr();
  std::vector<RuleContentTabData> getRuleContentTabDataArrById(int gameType);

 private:
  std::optional<std::vector<RuleTabData>> tabs_;
  std::optional<std::vector<RuleContentTabData>> contentTabs_;
};

}  // namespace mj
