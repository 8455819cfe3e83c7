#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "table/seat/SeatOutData.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {

class SeatPlayerCardsData;

// The tiles of one seat: the concealed hand with the tile just drawn, the discards with their
// flags, the melds and the tiles won on, with what is built from them and kept until they change
// (the count of each tile id, the waits, the discards on show). The seat it belongs to answers
// the family's questions: how to read the hand and which discards stay on show.
class SeatHand {
 public:
  using TingDict = std::map<int, CardDataArr>;
  using CardCountDict = std::array<int, kMaxCardId + 1>;
  using OutDataArr = std::vector<SeatOutDataPtr>;

  explicit SeatHand(const SeatPlayerCardsData& seat) : seat_(seat) {}
  SeatHand(const SeatHand&) = delete;
  SeatHand& operator=(const SeatHand&) = delete;

  const std::optional<CardDataArr>& peekHandCardDataArr() const { return handCardDataArr_; }
  // A new hand drops every cache built from the old one.
  void setHandCardDataArr(std::optional<CardDataArr> hand);
  const CardDataPtr& getDrawCardData() const { return drawCardData_; }
  void setDrawCardData(CardDataPtr card) { drawCardData_ = std::move(card); }
  const std::optional<OutDataArr>& getOutDataArr() const { return outDataArr_; }
  void setOutDataArr(std::optional<OutDataArr> outs);
  std::size_t getOutDataCount() const { return outDataArr_ ? outDataArr_->size() : 0; }
  const std::optional<PairDataArr>& peekPairDataArr() const { return pairDataArr_; }
  void setPairDataArr(std::optional<PairDataArr> pairs) { pairDataArr_ = std::move(pairs); }
  const std::optional<CardDataArr>& getDidWinCardDataArr() const { return didWinCardDataArr_; }
  void setDidWinCardDataArr(std::optional<CardDataArr> arr) { didWinCardDataArr_ = std::move(arr); }
  void addDidWinCardData(const CardDataPtr& card);
  std::size_t getDidWinCardDataCount() const { return didWinCardDataArr_ ? didWinCardDataArr_->size() : 0; }

  // ---- primitives ----
  bool removeHandCard(const CardDataPtr& card);
  bool addHandCard(const CardDataPtr& card);
  bool addOutCard(const CardDataPtr& card);
  bool addPair(const PairDataPtr& pair);
  const CardCountDict& getCardCountDict() const;
  int getCardCountWithId(int id) const;
  void addCardCount(int id, int amount = 1);
  void removeCardCount(int id, int amount = 1);

  // ---- tile moves of the actions ----
  // Takes the tile from the hand onto the discards; false when the hand lacks it.
  bool discardTile(const CardDataPtr& card);
  // Adds a drawn tile to the hand; none is the draw from an exhausted wall.
  bool drawTile(const CardDataPtr& card);
  // Moves a meld's own tiles from the hand into the melds; the last tile on show, when the hand
  // must then discard, counts as drawn.
  bool takeMeld(const PairDataPtr& pair);
  // Marks the last discard with a claim or win flag; false without a discard.
  bool markLastOutCard(int flag);
  // The last discard on show leaves the show (another seat took it).
  void popShowOutData();
  // The hand changed in a way the caches cannot follow.
  void clearWaits();

  // ---- queries ----
  const OutDataArr& getShowOutDataArr();
  int getDiscardBreakpoint();
  SeatOutDataPtr getLastOutCardData() const;
  CardDataArr getAllShowCardData() const;
  CardDataArr getAllCardData() const;
  const TingDict& getTingDict();
  CardDataArr getEnableTingCardDataArr();
  const CardDataArr& getEnableWinCardDataArr();
  bool getIsWaitWinForDiscard(const CardDataPtr& card);
  bool firstOutCardIsTing() const;
  bool firstOutCardIsBeenShang() const;

 private:
  const SeatPlayerCardsData& seat_;
  CardDataPtr drawCardData_;
  std::optional<CardDataArr> handCardDataArr_;
  std::optional<OutDataArr> outDataArr_;
  std::optional<PairDataArr> pairDataArr_;
  std::optional<CardDataArr> didWinCardDataArr_;

  // Caches.
  mutable std::optional<CardCountDict> cardCountDict_;
  std::optional<TingDict> tingDict_;
  std::optional<CardDataArr> enableWinCardDataArr_;
  std::optional<OutDataArr> showOutDataArr_;
  std::optional<int> discardBreakpoint_;
  std::optional<int> tmpDiscardBreakpoint_;
};

}  // namespace mj
