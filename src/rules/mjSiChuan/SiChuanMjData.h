#pragma once
#include <optional>

#include "rules/mahjongLogic/MjData.h"

namespace mj {

class MjWinFacts;

// The Sichuan winning-hand record: the facts of one win read from the round (with the winner's
// void suit), every decomposition scored, and the first list with the highest multiple kept.
class SiChuanMjData : public MjData {
 public:
  const char* getClassName() const override { return "SiChuanMjData"; }

  bool initWithSeatData(const MjRoundSource* data, std::optional<int> winUid, std::optional<int> fromUid,
                        CardDataPtr winCard, int winAction) override;

  // The kept list, main pattern first. Developer builds hand out instead the one pattern stored
  // under kTestSiChuanWinPoint, when it has a row.
  const PointDataList* getPointDataArr() const override;
  // The multiple of getPointDataArr, computed once.
  int getAllPoint() const override;

 private:
  void readFlags(const MjRoundSource& data, const MjWinFacts& facts);
  void score(const std::vector<PairDataArr>& groupings);

  mutable std::optional<int> allPoint_;
  mutable std::optional<PointDataList> testPointDataArr_;
};

}  // namespace mj
