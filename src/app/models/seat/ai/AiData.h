#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/ai/KParamsData.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/PairData.h"

namespace mj {

class SeatData;
class AiData;
using AiDataPtr = std::shared_ptr<AiData>;

// The decision of one seat at one moment of a round: the action record the seat should send next,
// or none. It plays the robots and the own seat where the client plays it (draws, the automatic
// discard of a locked hand, everything on auto-play). A new object is made for every question.
class AiData {
 public:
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

  int getRemainWinCardCount(SeatData& round, int uid) const;
  // The discard of the ting table that leaves the most unseen winning copies, and that count.
  std::pair<int, CardDataPtr> getMaxCountWaitWinTingCardData(SeatData& round, SeatPlayerCardsData& hand) const;
  std::optional<CardDataArr> getLackCardData(SeatPlayerCardsData& hand) const;
  bool isBeChowWin(int id) const;
  bool isNotBeChowWin() const;
  std::vector<double> getHandCardEvaluation(SeatData& round, const CardDataArr& cards, std::optional<int> lack,
                                            const CardDataArr* compare = nullptr) const;
  virtual double getEvaluation(SeatData& round, const CardDataArr& compare, std::optional<int> lack,
                               const CardDataPtr& card) const;

  const std::vector<int>& getBeChowCardIdList() const { return beChowCardIdList_; }

 protected:
  AiData(KParamsDataPtr data, std::string name);

 private:
  // The own seat's waiting tiles, held back from a seat that may discard.
  void fillBeChowCardIdList(SeatData& round, int uid, SeatPlayerCardsData& hand);

  KParamsDataPtr data_;
  std::string name_;
  std::vector<int> beChowCardIdList_;
};

}  // namespace mj
