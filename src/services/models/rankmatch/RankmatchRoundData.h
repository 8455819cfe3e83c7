#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

class RankmatchRoundData;
using RankmatchRoundDataPtr = std::shared_ptr<RankmatchRoundData>;

// One dated round of a ranked-match model, or the model's total board (isTotal): its time of day
// on its date, captions, the award configuration of its tiers and the player's own rank and score.
// The status follows the clock at every call.
class RankmatchRoundData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // A round built from a table; a round that has not begun yet gets rank -1. None when the value
  // is not a table.
  // A total board (isTotal) takes its span from its rounds instead of a day of its own.
  static RankmatchRoundDataPtr create(const pf::Table& table, bool isTotal = false);

  int getTId() const { return id_; }
  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  const std::string& getDate() const { return date_; }
  const std::string& getStartTime() const { return startTime_; }
  const std::string& getEndTime() const { return endTime_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getValueFormat() const { return valueFormat_; }
  const pf::Table& getConfig() const { return config_; }
  int getRank() const { return rank_; }
  void setRank(int rank) { rank_ = rank; }
  long long getValue() const { return value_; }
  void setValue(long long value) { value_ = value; }
  bool getHasAward() const { return hasAward_; }
  void setHasAward(bool hasAward) { hasAward_ = hasAward; }
  const std::string& getDesc() const { return desc_; }
  bool getIsTotal() const { return isTotal_; }
  void setIsTotal(bool isTotal) { isTotal_ = isTotal; }

  std::int64_t getStartTimestamp();
  std::int64_t getEndTimestamp();
  int getStatus();
  // A total board spans its rounds: from the earliest start to the latest end.
  void updateTotalTime(const std::vector<RankmatchRoundDataPtr>& rounds);

 private:
  int id_ = 0;
  std::string date_;
  std::string startTime_;
  std::string endTime_;
  std::string title_;
  std::string valueFormat_;
  pf::Table config_;
  int rank_ = 0;
  long long value_ = 0;
  bool hasAward_ = false;
  std::string desc_;
  bool isTotal_ = false;
  std::optional<std::int64_t> start_;
  std::optional<std::int64_t> end_;

  std::int64_t timestampOf(const std::string& timeOfDay) const;
};

}  // namespace mj
