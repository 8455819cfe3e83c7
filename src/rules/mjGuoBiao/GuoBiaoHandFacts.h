#pragma once
#include <cstdint>

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuoBiao/GuoBiaoFactList.h"
#include "rules/mjGuoBiao/GuoBiaoGroupList.h"
#include "rules/mjGuoBiao/GuoBiaoTile.h"

namespace mj {

// What every pattern asks of one decomposition, worked out once: the groups and melds in the
// record's order (pairs first, then by the number of the group's tile, equal numbers by kind),
// their kes, concealed kes, kongs and chows, the pair, and the tile counts. The circumstances of
// the win are read from the record.
class GuoBiaoHandFacts {
 public:
  using Tiles = GuoBiaoFactList<GuoBiaoTile>;
  using Groups = GuoBiaoFactList<GuoBiaoGroup>;
  // What a reading holds, as bits: a pattern names the facts it cannot match without, and is
  // tested only on readings that hold them all.
  using FactSet = std::uint64_t;
  enum Fact : FactSet {
    kGroups = 1ULL << 0,  // at least one group
    kFiveGroups = 1ULL << 1,
    kSevenGroups = 1ULL << 2,
    kPair = 1ULL << 3,  // pair() is set
    kConcealed = 1ULL << 5,  // no meld laid open
    kFourOpenMelds = 1ULL << 6,
    kChows2 = 1ULL << 7,  // at least two chows
    kChows3 = 1ULL << 8,
    kChows4 = 1ULL << 9,
    kKes1 = 1ULL << 10,
    kKes2 = 1ULL << 11,
    kKes3 = 1ULL << 12,
    kKes4 = 1ULL << 13,
    kAnKes2 = 1ULL << 14,
    kAnKes3 = 1ULL << 15,
    kAnKes4 = 1ULL << 16,
    kGangs3 = 1ULL << 17,
    kGangs4 = 1ULL << 18,
    kAnGangs1 = 1ULL << 19,
    kAnGangs2 = 1ULL << 20,
    kMingGangs1 = 1ULL << 21,
    kMingGangs2 = 1ULL << 22,
    kEdgeWaitShape = 1ULL << 23,  // see waitShape()
    kClosedWaitShape = 1ULL << 24,
    kSingleWaitShape = 1ULL << 25,
    // Every group answers so (see GuoBiaoGroup).
    kEveryFive = 1ULL << 41,
    kEveryGreen = 1ULL << 42,
    kEveryLowerFour = 1ULL << 43,
    kEveryUpperFour = 1ULL << 44,
    kEveryLower = 1ULL << 45,
    kEveryMiddle = 1ULL << 46,
    kEveryUpper = 1ULL << 47,
    kEveryReversible = 1ULL << 48,
    // Every group holds a terminal or an honour (isOutsideHand); no group does, and no group is a
    // knitted straight.
    kOutside = 1ULL << 49,
    kSimples = 1ULL << 50,
    // The circumstances of the win, as the record tells them.
    kSelfDraw = 1ULL << 26,
    kClaimed = 1ULL << 27,
    kTianHu = 1ULL << 28,
    kDiHu = 1ULL << 29,
    kRenHu = 1ULL << 30,
    kTianTing = 1ULL << 31,
    kDidTing = 1ULL << 32,
    kGangWin = 1ULL << 33,
    kRobbingGangs = 1ULL << 34,
    kWinLastCard = 1ULL << 35,
    kSelfDrawLastCard = 1ULL << 36,
    kWinLastCardClaim = 1ULL << 37,
    kThirteenOrphans = 1ULL << 38,
    kGreaterHonorsAndKnitted = 1ULL << 39,
    kLesserHonorsAndKnitted = 1ULL << 40,
    // No reading holds it: for patterns that never match.
    kNever = 1ULL << 63,
  };

  // The record's own decomposition and melds.
  static GuoBiaoHandFacts fromRecord(const MjData& data);
  // One reading of the record's hand, beside the melds and the fours of all the tiles, read once
  // for all the readings.
  GuoBiaoHandFacts(const MjData& data, const Groups& hand, const GuoBiaoGroupList& melds,
                   GuoBiaoGroupList::Fours fours);

  const MjData& data() const { return *data_; }
  // The decomposition's groups, as given; the number of melds; groups and melds in the record's
  // order.
  const Groups& handGroups() const { return hand_; }
  std::size_t meldCount() const { return meldCount_; }
  const Groups& groups() const { return groups_; }
  // The tiles of the kes (pungs, kongs, concealed triplets), of the kongs, of the concealed kongs,
  // the middle tiles of the chows, in the order of groups().
  const Tiles& kes() const { return kes_; }
  const Tiles& gangs() const { return gangs_; }
  const Tiles& anGangs() const { return anGangs_; }
  const Tiles& chows() const { return chows_; }
  // The concealed kes, less a triplet that a claimed winning tile completed (see MjData).
  const Tiles& anKes() const { return anKes_; }
  // The tile of the first pair; none without groups, for seven groups, or without a pair.
  const GuoBiaoTile* pair() const { return hasPair_ ? &pair_ : nullptr; }
  bool hasKnittedStraight() const { return knitted_; }
  bool isOutsideHand() const { return outside_; }
  // Tile ids held four times over all the groups' tiles; whether one is outside a kong.
  int fourCount() const { return fourCount_; }
  bool hasFourOutsideKongs() const { return fourOutsideKongs_; }
  // Melds laid open: all but the concealed kongs.
  int openMeldCount() const { return openMelds_; }
  // Which one of edge, closed or single wait (EDGE_WAIT, CLOSED_WAIT, SINGLE_WAIT) the winning
  // tile's place in the concealed groups makes, or 0; a wait needs besides that the hand waited
  // on that one tile.
  int waitShape() const { return waitShape_; }
  FactSet present() const { return present_; }

 private:
  void sortGroups();
  void collect();
  void readConcealedKes();
  void readWaitShape();
  void readPresent();

  const MjData* data_;
  Groups hand_;
  std::size_t meldCount_ = 0;
  Groups groups_;
  Tiles kes_;
  Tiles gangs_;
  Tiles anGangs_;
  Tiles chows_;
  Tiles anKes_;
  GuoBiaoTile pair_;
  bool hasPair_ = false;
  bool knitted_ = false;
  bool outside_ = false;
  int fourCount_ = 0;
  bool fourOutsideKongs_ = false;
  int openMelds_ = 0;
  int waitShape_ = 0;
  FactSet present_ = 0;
};

}  // namespace mj
