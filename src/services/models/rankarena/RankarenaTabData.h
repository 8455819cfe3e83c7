#pragma once
#include <memory>

#include "services/models/rank/RankData.h"
#include "platform/base/Table.h"

namespace mj {

// The arena season board's tab, with its red point: what the point shows and how long it stays
// away once the player has looked.
class RankarenaTabData : public RankData {
 public:
  static constexpr const char* kTabCellName = "rankarena.RankarenaTabCell";
  static constexpr const char* kContentNodeName = "rankarena.RankarenaContentNode";

  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // A tab built from a table, naming its two views; none when the value is not a table.
  static std::shared_ptr<RankarenaTabData> create(const pf::Table& table);

  const pf::Table& getPrevSeasonCount() const { return prevSeasonCount_; }
  const pf::Table& getNextSeasonCount() const { return nextSeasonCount_; }
  const pf::Table& getRedPointContent() const { return redPointContent_; }
  int getRedPointShowTime() const { return redPointShowTime_; }

 private:
  pf::Table prevSeasonCount_;
  pf::Table nextSeasonCount_;
  pf::Table redPointContent_;
  int redPointShowTime_ = 0;
};

using RankarenaTabDataPtr = std::shared_ptr<RankarenaTabData>;

}  // namespace mj
