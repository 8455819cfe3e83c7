#pragma once
#include <memory>
#include <optional>

#include "table/ai/KParamsData.h"
#include "platform/base/Table.h"

namespace mj {

class AiParamsData;
using AiParamsDataPtr = std::shared_ptr<AiParamsData>;

// A seat's AI parameters for one round, as the round's set-up gave them: its K, its AI level, its
// deal id, the level-1 robot's two draw chances, and the plain forms of the two K rows it plays
// with, before its hand is ready and after. The K rows themselves are built from those forms with
// the seat's level and chances written in, so every seat but the level-1 robot plays with 0 chances.
class AiParamsData {
 public:
  // The record of a seat's entry; none for an entry that is not a table.
  static AiParamsDataPtr create(const pf::Table& entry);

  int getK() const { return k_; }
  const std::optional<pf::Table>& getBeforeTing() const { return beforeTing_; }
  const std::optional<pf::Table>& getAfterTing() const { return afterTing_; }
  int getLevel() const { return level_; }
  int getDealId() const { return dealId_; }
  int getBestDrawPro() const { return bestDrawPro_; }
  int getBestDrawWinPro() const { return bestDrawWinPro_; }
  const KParamsDataPtr& getBeforeTingKParamsData() const { return beforeTingKParamsData_; }
  const KParamsDataPtr& getAfterTingKParamsData() const { return afterTingKParamsData_; }

  // The seven fields, each with its value or default; a row form that is none stays out.
  pf::Table totable() const;

 private:
  KParamsDataPtr rowOf(const std::optional<pf::Table>& form) const;

  int k_ = 0;
  std::optional<pf::Table> beforeTing_;
  std::optional<pf::Table> afterTing_;
  int level_ = 0;
  int dealId_ = 0;
  int bestDrawPro_ = 0;
  int bestDrawWinPro_ = 0;
  KParamsDataPtr beforeTingKParamsData_;
  KParamsDataPtr afterTingKParamsData_;
};

}  // namespace mj
