#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/tip/TipData.h"

namespace mj {

// The loading tips of the tip table, one record per row in row order, built on first use and again
// on every configuration update. It sends nothing and listens to no pushes.
class TipManager : public ManagerBase {
 public:
  // The records; built when missing. None for an empty table.
  const std::vector<TipDataPtr>& getTipDataArr();
  void initConfig() override;
  void reloadConfig() override;
  // Every configuration update rebuilds the list, whatever its name.
  void didUpdateConfig(const std::string& configName) override;
  // One record's sentence drawn uniformly; none without records.
  std::optional<std::string> getRandomTipString();
  std::vector<std::string> getAllTipString();

 private:
  std::optional<std::vector<TipDataPtr>> tipDataArr_;
};

}  // namespace mj
