#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "table/seat/SeatActionData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "table/ai/KParamsData.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {

class SeatData;
class AiData;
using AiDataPtr = std::shared_ptr<AiData>;

// The decision of one seat at one moment of a round: the action record the seat should send next,
// or none. It plays the robots and the own seat where the client plays it (draws, the automatic
// discard of a locked hand, everything on auto-play). A new object is made for every question.
class AiData {
 public:
  // One drawable remaining copy and the evaluation of its id for the drawing seat.
  struct RankedCard {
    int id = 0;
    double ev = 0;
  };

  struct TingChoice {
    int kind = 0;
    CardDataPtr card;
    PairDataPtr pair;
  };

  virtual ~AiData() = default;

  // The object for the K row's AI level; a missing row decides at the normal level.
  static AiDataPtr create(KParamsDataPtr row);
  // The seat's current K row: its before-ready row, or its ready row once it waits on a tile.
  static KParamsDataPtr getSeatKParams(SeatPlayerCardsData& hand);
  // The decision for a seat of the round with its current K row.
  static SeatActionDataPtr getAiActionWithUid(SeatData& round, int uid);

  const KParamsDataPtr& getData() const { return data_; }
  void setData(KParamsDataPtr data) { data_ = std::move(data); }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  bool getIsNeedAIAction(SeatData& round, int uid) const;
  SeatActionDataPtr getAiAction(SeatData& round, int uid);

  virtual SeatActionDataPtr getDoubleAction(SeatData& round, SeatPlayerCardsData& hand);
  virtual std::optional<int> getWinAction(SeatData& round, SeatPlayerCardsData& hand);
  virtual TingChoice getTingAction(SeatData& round, SeatPlayerCardsData& hand);
  virtual PairDataPtr getChowPairData(SeatData& round, SeatPlayerCardsData& hand);
  virtual PairDataPtr getPengPairData(SeatData& round, SeatPlayerCardsData& hand);
  virtual PairDataPtr getGangPairData(SeatData& round, SeatPlayerCardsData& hand);
  virtual CardDataPtr getDiscardCardData(SeatData& round, SeatPlayerCardsData& hand);
  virtual CardDataPtr getDrawCardData(SeatData& round, SeatPlayerCardsData& hand);

  // ---- the controlled draw ----
  std::vector<RankedCard> getRemainCardEvaluation(SeatData& round, SeatPlayerCardsData& hand) const;
  std::map<int, double> getCardListEvaluation(SeatData& round, SeatPlayerCardsData& hand) const;
  double getCardEvaluation(SeatData& round, SeatPlayerCardsData& hand, const CardDataPtr& card) const;
  virtual double getCardEvaluationForSelf(SeatData& round, SeatPlayerCardsData& hand, const CardDataPtr& card) const;
  double getCardEvaluationForOtherDraw(SeatData& round, SeatPlayerCardsData& other, const CardDataPtr& card,
                                       int drawerUid) const;
  double getCardEvaluationForOtherChow(SeatData& round, SeatPlayerCardsData& other, const CardDataPtr& card,
                                       int drawerUid) const;
  std::vector<int> getGoodCardIdList(SeatData& round, SeatPlayerCardsData& hand) const;
  std::vector<int> getBadCardIdList(SeatData& round, SeatPlayerCardsData& hand) const;
  std::map<int, int> getDisableDrawCardCountMap(SeatData& round, SeatPlayerCardsData& hand) const;
  // The ids of the remaining copies this seat may draw, one per copy, in the order of the unseen tiles.
  std::vector<int> getEnableDrawCardIdList(SeatData& round, SeatPlayerCardsData& hand) const;

  int getRemainWinCardCount(SeatData& round, int uid) const;
  // The discard of the ting table that leaves the most unseen winning copies, and that count.
  std::pair<int, CardDataPtr> getMaxCountWaitWinTingCardData(SeatData& round, SeatPlayerCardsData& hand) const;
  std::optional<CardDataArr> getLackCardData(SeatPlayerCardsData& hand) const;
  bool isBeChowWin(int id) const;
  bool isNotBeChowWin() const;
  // The special hands a seat pursues, as the strongest levels read them: the suit of a full flush (0
  // for none), seven pairs and all pungs.
  struct SpecialHand {
    int flush = 0;
    bool sevenPairs = false;
    bool allPungs = false;
  };
  // What the seat pursues; nothing at the levels that pursue no special hands.
  SpecialHand getSpecialHand(SeatData& round, SeatPlayerCardsData& hand) const;

  std::vector<double> getHandCardEvaluation(SeatData& round, const CardDataArr& cards, std::optional<int> lack,
                                            const CardDataArr* compare = nullptr) const;
  std::vector<double> getHandCardEvaluation(SeatData& round, const CardDataArr& cards, std::optional<int> lack,
                                            const CardDataArr* compare, const SpecialHand& special) const;
  virtual double getEvaluation(SeatData& round, const CardDataArr& compare, std::optional<int> lack,
                               const CardDataPtr& card) const;
  double getEvaluation(SeatData& round, const CardDataArr& compare, std::optional<int> lack, const CardDataPtr& card,
                       const SpecialHand& special) const;

  const std::vector<int>& getBeChowCardIdList() const { return beChowCardIdList_; }

 protected:
  // What one other hand tile of the same suit adds to a discard's evaluation, by its relation.
  struct EvaluationTable {
    double same = 2, edgeNeighbour = 1, neighbour = 2, twoApart = 1, farther = 0.1;
    bool chickenBonus = true;
  };

  AiData(KParamsDataPtr data, std::string name);

  virtual const EvaluationTable& getEvaluationTable() const;
  // Whether the ting table counts the copies left in the wall rather than those the seat cannot see.
  virtual bool getTingCountsWall() const { return false; }
  // Whether the seat's draws are rated by the special hands it pursues (the two strongest levels).
  virtual bool getPursuesSpecialHands() const { return false; }
  // Developer builds show each discard and draw decision as a toast on the current screen while the
  // switch of the developer AI screen is on.
  void showDiscardToast(const SeatPlayerCardsData& hand) const;
  void showDrawToast(const SeatPlayerCardsData& hand, const std::string& label) const;
  // The points of the win record with the seat's doubles and task; none without a win record.
  std::optional<double> getWinPoints(SeatData& round, SeatPlayerCardsData& hand, const SeatActionDataPtr& win) const;
  // The K row's answer whether to double at those points.
  virtual bool getDoubleChoice(SeatPlayerCardsData& hand, double points) const;
  SeatActionDataPtr doubleAction(SeatData& round, SeatPlayerCardsData& hand) const;

 private:
  // The own seat's waiting tiles, held back from a seat that may discard.
  void fillBeChowCardIdList(SeatData& round, int uid, SeatPlayerCardsData& hand);
  CardDataPtr chooseDiscardCardData(SeatData& round, SeatPlayerCardsData& hand);

  KParamsDataPtr data_;
  std::string name_;
  std::vector<int> beChowCardIdList_;
};

}  // namespace mj
