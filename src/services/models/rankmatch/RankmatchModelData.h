#pragma once
#include <memory>
#include <optional>

#include "services/models/rank/RankData.h"
#include "platform/base/Table.h"

namespace mj {

// One ranked-match kind and its leaderboard tab: the configuration key of its round list and the
// online halls whose tables count for it.
class RankmatchModelData : public RankData {
 public:
  static constexpr const char* kTabCellName = "rankmatch.RankmatchModelCell";
  static constexpr const char* kContentNodeName = "rankmatch.RankmatchContentNode";

  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // A model built from a table, naming its two views; none when the value is not a table.
  static std::shared_ptr<RankmatchModelData> create(const pf::Table& table);

  const pf::Table& getConfig() const { return config_; }
  const pf::Table& getHallIds() const { return hallIds_; }
  bool containHallId(int hallId) const;
  // The first of its halls that is shown online, 0 when none is; found once.
  int getEnterHallId();
  int getFirstHallId();

 private:
  int firstShownHall() const;

  pf::Table config_;
  pf::Table hallIds_;
  std::optional<int> enterHallId_;
  std::optional<int> firstHallId_;
};

using RankmatchModelDataPtr = std::shared_ptr<RankmatchModelData>;

}  // namespace mj
