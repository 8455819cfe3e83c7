#pragma once
#include <optional>

#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/MjWinTest.h"
#include "rules/mjGuoBiao/GuoBiaoHandReadings.h"

namespace mj {

class MjPlayerCardsSource;
class MjWinFacts;

// The national-standard winning-hand record: reads the win from the round, scores every
// decomposition of the hand and keeps the first pattern list with the highest total.
class GuoBiaoMjData : public MjData {
 public:
  const char* getClassName() const override { return "GuoBiaoMjData"; }

  bool initWithSeatData(const MjRoundSource* data, std::optional<int> winUid, std::optional<int> fromUid,
                        CardDataPtr winCard, int winAction) override;

  // The kept pattern list; none when no decomposition scored. Developer builds show instead the
  // one pattern whose id the local data holds under kTestGuoBiaoWinPoint, when it has a row.
  const PointDataList* getPointDataArr() const override;
  // The total of getPointDataArr, computed once.
  int getAllPoint() const override;

 private:
  // Sets the win flags from the circumstances of the round.
  void readCircumstances(const MjRoundSource& data, const MjPlayerCardsSource& winPlayerCards, int winUid,
                         int fromUid, int winAction);
  // The tiles at the win are read from their counts, or through the hand analysis when one of
  // them is not of the 34 kinds.
  static bool countTiles(const MjWinFacts& facts, MjWinTest::Counts& before);
  static MjHandDataExPtr analyse(const MjWinFacts& facts);
  void score(const GuoBiaoHandReadings& readings, const MjWinTest::Counts& atWin);

  mutable std::optional<int> allPoint_;
  mutable std::optional<PointDataList> testPointDataArr_;
};

}  // namespace mj
