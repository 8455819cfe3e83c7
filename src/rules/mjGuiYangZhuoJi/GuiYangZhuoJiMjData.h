#pragma once
#include <optional>

#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/MjHandDataEx.h"

namespace mj {

class MjWinFacts;

// The developer's stored pattern id that replaces every Guiyang win's patterns (developer builds).
inline constexpr const char* kTestGuiYangZhuoJiWinPoint = "testGuiYangZhuoJiWinPoint";

// The facts of one Guiyang win: heavenly ready, self-draw, robbing a kong, a win on a discard
// made right after a kong; every decomposition is scored and the first with the highest total
// kept. Also answers two questions about a tile for the seat hand state (big hand, win points).
class GuiYangZhuoJiMjData : public MjData {
 public:
  const char* getClassName() const override { return "GuiYangZhuoJiMjData"; }

  bool initWithSeatData(const MjRoundSource* data, std::optional<int> winUid, std::optional<int> fromUid,
                        CardDataPtr winCard, int winAction) override;

  // Hand pattern first, then the add-ons by id. Developer builds hand out instead the one record
  // of the id stored under kTestGuiYangZhuoJiWinPoint, when it has a row.
  const PointDataList* getPointDataArr() const override;
  // The total of getPointDataArr, computed once.
  int getAllPoint() const override;
  bool getIsTianTiHuPai() const { return isTianTingHuPai_; }

  // Whether the hand tiles with the tile win as all pungs, seven pairs or one suit in some
  // decomposition.
  bool getIsBigPoint(const CardDataPtr& card, const CardDataArr& handCards, const PairDataArr& melds);
  // The hand-pattern points the hand tiles with the tile win with, read as a real win is: the
  // best decomposition counts. Add-ons never count here; 0 when the tiles do not win.
  int getWinPoint(const CardDataPtr& card, const CardDataArr& handCards, const PairDataArr& melds);

 private:
  void readCircumstances(const MjRoundSource& data, const MjWinFacts& facts);
  void score(const std::vector<PairDataArr>& groupings);
  // The decompositions of the hand tiles with the tile, the melds made the facts' own; none
  // (logged) when they do not win.
  const std::vector<PairDataArr>* groupsWithCard(const CardDataPtr& card, const CardDataArr& handCards,
                                                 const PairDataArr& melds);

  bool isTianTingHuPai_ = false;
  MjHandDataExPtr questionHand_;
  mutable std::optional<int> allPoint_;
  mutable std::optional<PointDataList> testPointDataArr_;
};

}  // namespace mj
