#pragma once
#include <memory>

#include "services/models/base/DataBase.h"

namespace mj {

// The player's registration for a ranked match: the tournament, model and round signed up for
// (0: none), the player's rank and score in that round and those of the place just ahead.
class RankmatchProfileData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  int getModelId() const { return modelId_; }
  void setModelId(int id) { modelId_ = id; }
  int getRoundId() const { return roundId_; }
  void setRoundId(int id) { roundId_ = id; }
  int getRank() const { return rank_; }
  void setRank(int rank) { rank_ = rank; }
  long long getValue() const { return value_; }
  void setValue(long long value) { value_ = value; }
  int getPreviousRank() const { return previousRank_; }
  long long getPreviousValue() const { return previousValue_; }

 private:
  int id_ = 0;
  int modelId_ = 0;
  int roundId_ = 0;
  int rank_ = 0;
  long long value_ = 0;
  int previousRank_ = 0;
  long long previousValue_ = 0;
};

using RankmatchProfileDataPtr = std::shared_ptr<RankmatchProfileData>;

}  // namespace mj
