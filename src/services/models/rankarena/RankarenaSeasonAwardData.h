/*
 * Gives arena season tiers a type and schema name of their own on top of the general award schema,
 * without adding fields to it.
 */
#pragma once
#include <memory>

#include "services/models/rank/RankAwardData.h"

namespace mj {

// One award tier of an arena season.
class RankarenaSeasonAwardData : public RankAwardData {
 public:
  static const DataSchema& schema() {
    static const DataSchema s = DataSchema("RankarenaSeasonAwardData", RankAwardData::schema());
    return s;
  }
  const DataSchema& getSchema() const override { return schema(); }
};

using RankarenaSeasonAwardDataPtr = std::shared_ptr<RankarenaSeasonAwardData>;

}  // namespace mj
