#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjWinTest.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {

class MjHandDataEx;
using MjHandDataExPtr = std::shared_ptr<MjHandDataEx>;

// The analysis of one set of concealed tiles: whether it wins, what it waits on, which discards
// leave it ready and every way of reading it as groups. Besides the standard shape it knows seven
// pairs, thirteen orphans and honours and knitted tiles, each behind a switch that a rule family
// sets in initConfig. A record never changes; every answer is computed on first request and kept.
// Building one only counts the tiles and keeps them, so that asking whether it wins costs little
// more than the count test: the sorted tiles, lists, decompositions and tables are laid out when
// first asked for.
class MjHandDataEx {
 public:
  // A record of class T over the tiles: the family's initConfig runs first, then the counting.
  template <class T = MjHandDataEx>
  static std::shared_ptr<T> create(const CardDataArr& cards) {
    // Built as plain construction does: the members set themselves, with no clearing before.
    auto record = std::make_shared_for_overwrite<T>();
    record->initConfig();
    record->initWithCardDataArr(cards);
    return record;
  }

  MjHandDataEx();
  virtual ~MjHandDataEx();
  MjHandDataEx(const MjHandDataEx&) = delete;
  MjHandDataEx& operator=(const MjHandDataEx&) = delete;

  // Sets the switches; the base sets none.
  virtual void initConfig() {}
  // The tiles this hand waits on, ascending without repeats; empty unless the hand has 3k + 1
  // tiles.
  virtual CardDataArr getEnableWinArr() const;
  // A new record of the same class over the tiles.
  virtual MjHandDataExPtr newHandData(const CardDataArr& cards) const;
  // Every tile kind of the rule family; the base has none.
  virtual std::vector<int> getAllCardIdList() const { return {}; }
  // Whether the hand (14, 11, 8, 5 or 2 tiles) wins.
  virtual bool getEnableWin() const;
  // The tiles worth trying as the discard of the ready-hand table: one of each id.
  virtual CardDataArr getMayTingCardIdList() const;
  // The ids worth trying as the winning tile of a standard hand: each id and its suit neighbours.
  virtual std::vector<int> getMayWinCardIdList(const std::vector<int>& ids) const;

  // Discard id -> the tiles the hand then waits on; only for hands of 3k + 2 tiles.
  const std::map<int, CardDataArr>& getTingDict() const;
  // Every reading of the hand as groups: seven pairs first when it is one, then each standard
  // decomposition in table order.
  const std::vector<PairDataArr>& getAllGroup() const;
  // The seven pairs of a 14-tile seven-pairs hand (a four counts as two pairs); empty otherwise.
  const PairDataArr& getSevenPair() const;
  bool getIsThirteenOrphans() const;
  bool getIsLesserHonorsAndKnittedCard() const;
  bool getIsGreaterHonorsAndKnittedCard() const;
  // 0 none, 1 lesser, 2 greater honours and knitted tiles.
  int getHonorsAndKnittedCardMark() const;

  // Waits of a 13-tile hand for each special shape, and the standard waits for any size.
  CardDataArr getEnableWinCardDataArrForSevenPair() const;
  CardDataArr getEanbleWinCardDataArrForThirteenOrphans() const;
  CardDataArr getEnableWinCardDataArrForKnittedCard() const;
  CardDataArr getEnableWinCardDataArrForNormal() const;
  // Waits of a 13- or 10-tile hand that complete a knitted straight beside a standard rest.
  CardDataArr getEnableWinCardDataArrForKnittedStraight() const;

  bool getEnableWinForNormalGroup() const;
  // Whether the hand is a knitted straight beside a standard rest (one set and a pair, or a pair).
  bool getEnableWinForKnittedStraight() const;
  // Every reading of the hand as a knitted straight and standard groups of the rest.
  std::vector<PairDataArr> getKnittedStraightGroups() const;
  const MjSuitArrList& getFenZuList() const;
  // One decomposition as groups: pairs kJiang, triplets kAnKe, runs kShunzi.
  static PairDataArr fenzuToGroup(const MjSuitArr& decomposition);
  // The shared read-only group of a kind (kJiang, kAnKe or kShunzi by its middle tile) and tile.
  static PairDataPtr sharedGroup(int kind, int id);
  const std::vector<int>& getCardIdList() const;
  const CardDataArr& getCardsWithType(int type) const;
  // The tiles by ascending id with repeated ids dropped; at most one tile comes back unchanged.
  static CardDataArr sortAndRemoveDuplicate(const CardDataArr& cards);

  // The tiles by ascending id, tiles of one id in the order given.
  const CardDataArr& getCardDataArr() const;
  int getCount(int id) const;
  // List k (0-based here) holds, for every id held more than k times, its (k + 1)-th tile.
  const std::array<CardDataArr, 4>& getCountCardsDict() const;
  int getTypeCount(int type, int num) const;

  bool getEnableAllChow() const { return enableAllChow_; }
  void setEnableAllChow(bool on) { enableAllChow_ = on; }
  bool getEnableServerPair() const { return enableServerPair_; }
  void setEnableServerPair(bool on) { enableServerPair_ = on; }
  bool getEnableThirteenOrphans() const { return enableThirteenOrphans_; }
  void setEnableThirteenOrphans(bool on) { enableThirteenOrphans_ = on; }
  bool getEnableLesserHonorsAndKnitted() const { return enableLesserHonorsAndKnitted_; }
  void setEnableLesserHonorsAndKnitted(bool on) { enableLesserHonorsAndKnitted_ = on; }
  bool getEnableKnittedStraight() const { return enableKnittedStraight_; }
  void setEnableKnittedStraight(bool on) { enableKnittedStraight_ = on; }

 protected:
  // Keeps the tiles and counts them. Tiles without a table row are a caller's fault.
  void initWithCardDataArr(const CardDataArr& cards);

 private:
  // The answers that are lists or tables, in one block made on the first request for any of them.
  struct Lists;

  // A hand of up to this many tiles keeps them inside the record until they are read sorted.
  static constexpr std::size_t kKeptTiles = 14;

  std::size_t size() const { return size_; }
  void sortTiles() const;
  // The length of count list k (1-4): the number of ids held at least k times.
  std::size_t listLength(int k) const { return listLengths_[static_cast<std::size_t>(k - 1)]; }
  Lists& lists() const;
  // The id at the first position where list a and list b differ (or b has ended).
  int firstDifference(int a, int b) const;
  // The ids of the tiles, ascending, from the counts.
  std::vector<int> sortedIds() const;
  std::optional<bool> winsByCounts() const;
  bool isThirteenOrphansByCounts() const;
  bool isKnittedByCounts() const;

  // The tiles as given (a hand of up to kKeptTiles tiles), moved into cardDataArr_ when sorted.
  mutable std::array<CardDataPtr, kKeptTiles> given_;
  std::size_t size_ = 0;
  // The sorted tiles; before that, the tiles as given of a larger hand.
  mutable CardDataArr cardDataArr_;
  mutable bool sorted_ = false;
  std::array<int, kMaxCardId + 1> countDict_{};
  std::array<std::uint8_t, 4> listLengths_{};
  bool enableAllChow_ = false;
  bool enableServerPair_ = false;
  bool enableThirteenOrphans_ = false;
  bool enableLesserHonorsAndKnitted_ = false;
  bool enableKnittedStraight_ = false;

  mutable std::optional<bool> enableWin_;
  mutable std::optional<bool> enableWinForNormalGroup_;
  mutable std::optional<int> honorsAndKnittedMark_;
  // The waits are what the ready-hand table asks of each of its records: kept beside the counts.
  mutable std::optional<CardDataArr> enableWinArr_;
  mutable std::unique_ptr<Lists> lists_;
};

// The hand-analysis class as the rules engine names it.
using MjHandData = MjHandDataEx;

}  // namespace mj
