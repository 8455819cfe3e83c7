#pragma once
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

  // The record's own decomposition and melds.
  static GuoBiaoHandFacts fromRecord(const MjData& data);
  // One reading of the record's hand, beside the melds and the fours of all the tiles, read once
  // for all the readings.
  GuoBiaoHandFacts(const MjData& data, const Groups& hand, const GuoBiaoGroupList& melds, GuoBiaoGroupList::Fours fours);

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

 private:
  void sortGroups();
  void collect();
  void readConcealedKes();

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
};

}  // namespace mj
