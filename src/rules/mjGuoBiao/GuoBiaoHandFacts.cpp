/*
 * Works out what the scoring patterns ask of one reading of a winning hand. The constructor joins
 * the concealed groups and the melds, sorts them, and derives the tile lists from the sorted
 * groups. It then corrects the concealed triplets for a claimed win and finds the wait shape, both
 * from the concealed groups alone. The fact bits come last, because they sum up the results of all
 * the earlier steps.
 */
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

namespace {

// Gives 0 without a winning tile, the value that marks no group as holding it.
int winIdOf(const MjData& data) { return data.getWinCardData() ? data.getWinCardData()->getId() : 0; }

// Kongs count as kes too, so one kong stands both in kes_ and in gangs_.
bool isKe(int kind) {
  return kind == MjPairType::kPeng || kind == MjPairType::kChowGang || kind == MjPairType::kMingGang ||
         kind == MjPairType::kAnGang || kind == MjPairType::kAnKe;
}

bool isGang(int kind) {
  return kind == MjPairType::kChowGang || kind == MjPairType::kMingGang || kind == MjPairType::kAnGang;
}

}  // namespace

GuoBiaoHandFacts GuoBiaoHandFacts::fromRecord(const MjData& data) {
  // The winning tile is marked in the concealed groups only; the melds are read with 0, so none of
  // them answers holdsWin().
  const GuoBiaoGroupList hand(data.getHandPairDataArr(), winIdOf(data));
  const GuoBiaoGroupList melds(data.getShangPairDataArr(), 0);
  GuoBiaoHandFacts facts(data, hand, melds, melds.foursWith(hand.tileCounts(), hand.countsOutsideKongs()));
  // A tester may give the knitted straight outside the groups.
  if (data.getKnittedStraight()) facts.knitted_ = true;
  // Setting knitted_ after the constructor leaves present_ as it was, since no fact bit is read
  // from that flag.
  return facts;
}

GuoBiaoHandFacts::GuoBiaoHandFacts(const MjData& data, const Groups& hand, const GuoBiaoGroupList& melds,
                                   GuoBiaoGroupList::Fours fours)
    : data_(&data), hand_(hand), meldCount_(melds.size()), fourCount_(fours.count),
      fourOutsideKongs_(fours.outsideKongs) {
  // Concealed groups go in ahead of the melds, and the stable sort keeps that order between groups
  // that compare equal.
  for (const GuoBiaoGroup& group : hand) groups_.push_back(group);
  for (const GuoBiaoGroup& group : melds) {
    groups_.push_back(group);
    if (group.getAction() != MjPairType::kAnGang) ++openMelds_;
  }
  sortGroups();
  collect();
  readConcealedKes();
  readWaitShape();
  readPresent();
}

// A stable insertion sort: pairs first, then by the number of the group's tile, then by kind.
void GuoBiaoHandFacts::sortGroups() {
  // Compares numbers, not ids, so suits mix: a 2 of one suit comes before a 3 of another. A group
  // without a tile sorts as number 0, right after the pairs.
  auto before = [](const GuoBiaoGroup& a, const GuoBiaoGroup& b) {
    const bool aPair = a.getAction() == MjPairType::kJiang;
    const bool bPair = b.getAction() == MjPairType::kJiang;
    if (aPair != bPair) return aPair;
    if (a.sortNum() != b.sortNum()) return a.sortNum() < b.sortNum();
    return a.getAction() < b.getAction();
  };
  for (std::size_t i = 1; i < groups_.size(); ++i) {
    const GuoBiaoGroup moving = groups_[i];
    std::size_t j = i;
    // The test is strict, so the shift stops at an equal group and ties keep their order. The
    // moving group was copied first because the shift overwrites its place.
    for (; j > 0 && before(moving, groups_[j - 1]); --j) groups_[j] = groups_[j - 1];
    groups_[j] = moving;
  }
}

void GuoBiaoHandFacts::collect() {
  // Starts true and is cleared by the first group with neither terminal nor honour; without groups
  // it must start false, or an empty reading would pass as an outside hand.
  outside_ = !groups_.empty();
  bool pairSeen = false;
  for (const GuoBiaoGroup& group : groups_) {
    const int kind = group.getAction();
    if (!group.containTerminal() && !group.containHonor()) outside_ = false;
    if (kind == MjPairType::kKnittedStraight) knitted_ = true;
    // Among seven groups no pair stands out as the pair of the hand, so none is recorded.
    if (kind == MjPairType::kJiang && !pairSeen && groups_.size() != 7) {
      pairSeen = true;
      pair_ = group.card();
      hasPair_ = group.hasCard();
    }
    // The lists overlap on purpose of the tests below: a concealed kong enters kes_, gangs_,
    // anGangs_ and anKes_, a concealed triplet only kes_ and anKes_.
    if (isKe(kind)) kes_.push_back(group.card());
    if (isGang(kind)) gangs_.push_back(group.card());
    if (kind == MjPairType::kAnGang) anGangs_.push_back(group.card());
    if (kind == MjPairType::kAnGang || kind == MjPairType::kAnKe) anKes_.push_back(group.card());
    if (kind == MjPairType::kChow || kind == MjPairType::kShunzi) chows_.push_back(group.card());
  }
}

// A triplet that the claimed winning tile completed is exposed, as the published rules count it,
// unless this reading can put that tile in a run or the pair of the hand instead.
void GuoBiaoHandFacts::readConcealedKes() {
  const int win = winIdOf(*data_);
  if (data_->getIsSelfDraw() || win == 0) return;
  bool elsewhere = false;
  bool completed = false;
  for (const GuoBiaoGroup& group : hand_) {
    const bool triplet = group.getAction() == MjPairType::kAnKe;
    // With 5-5-5 and 4-5-6 of one suit won on a claimed 5, the run may have taken the tile, so the
    // triplet stays concealed. With 5-5-5 as the only group holding the 5, it is dropped.
    if (!triplet && group.holdsWin()) elsewhere = true;
    if (triplet && group.card().getId() == win) completed = true;
  }
  if (!completed || elsewhere) return;
  Tiles kept;
  bool dropped = false;
  for (const GuoBiaoTile& ke : anKes_) {
    if (!dropped && ke.getId() == win) {
      dropped = true;
      continue;
    }
    kept.push_back(ke);
  }
  anKes_ = kept;
}

// Only the concealed groups hold the winning tile's place. An edge chow (1-2-3 won on the 3, 7-8-9 on
// the 7) counts without its rival (3-4-5, 5-6-7); a chow with the tile in its middle counts while no
// chow holds the tile at an end; else a pair of the tile is the single wait.
void GuoBiaoHandFacts::readWaitShape() {
  const auto& win = data_->getWinCardData();
  if (!win) return;
  const int id = win->getId();
  const GuoBiaoTile winTile = GuoBiaoTile::of(*win);
  // Runs have middles 2-8, so a middle next to the tile's id lies in the tile's suit.
  const int num = winTile.isOrdinalCard() ? winTile.getNum() : 0;
  // These are ids of run middles. Won on a 3, the edge run 1-2-3 has its middle at id - 1 and the
  // rival 3-4-5 at id + 1; on a 7 the sides swap. For other numbers 0 matches no run.
  const int edgeAt = num == 3 ? id - 1 : num == 7 ? id + 1 : 0;
  const int rivalAt = num == 3 ? id + 1 : num == 7 ? id - 1 : 0;
  bool edge = false;
  bool rival = false;
  bool middle = false;
  bool end = false;
  bool single = false;
  for (const GuoBiaoGroup& group : hand_) {
    const int action = group.getAction();
    if (action == MjPairType::kJiang && group.card().getId() == id) single = true;
    if (action != MjPairType::kShunzi || !winTile.isOrdinalCard()) continue;
    const int at = group.card().getId();
    edge = edge || at == edgeAt;
    rival = rival || at == rivalAt;
    middle = middle || at == id;
    end = end || at == id - 1 || at == id + 1;
  }
  // The order decides when several shapes fit: a 5 that is both the middle of 4-5-6 and a pair
  // gives a closed wait, unless another run has the 5 at an end, which leaves the single wait.
  waitShape_ = edge && !rival ? EDGE_WAIT : middle && !end ? CLOSED_WAIT : single ? SINGLE_WAIT : 0;
}

void GuoBiaoHandFacts::readPresent() {
  auto on = [](bool holds, Fact fact) { return holds ? static_cast<FactSet>(fact) : FactSet{0}; };
  // The steps add up: three kes set kKes1, kKes2 and kKes3 but not kKes4, so a pattern needing two
  // also sees a hand with three.
  auto atLeast = [&on](std::size_t n, std::initializer_list<std::pair<std::size_t, Fact>> steps) {
    FactSet set = 0;
    for (const auto& [from, fact] : steps) set |= on(n >= from, fact);
    return set;
  };
  const std::size_t groups = groups_.size();
  // Cannot go below zero, as collect() puts each concealed kong in gangs_ as well.
  const std::size_t mingGangs = gangs_.size() - anGangs_.size();
  const MjData& d = *data_;
  // Starts with all bits set so that the AND keeps just the answers shared by all groups. An empty
  // reading starts at 0, or every kEvery fact would hold for it.
  std::uint16_t every = groups_.empty() ? 0 : static_cast<std::uint16_t>(~0U);
  std::uint16_t any = 0;
  bool knittedGroup = false;
  for (const GuoBiaoGroup& group : groups_) {
    every &= group.answerBits();
    any |= group.answerBits();
    knittedGroup = knittedGroup || group.getAction() == MjPairType::kKnittedStraight;
  }
  auto all = [&](GuoBiaoGroup::Answer answer, Fact fact) { return on((every & answer) != 0, fact); };
  present_ = all(GuoBiaoGroup::kFive, kEveryFive) | all(GuoBiaoGroup::kGreen, kEveryGreen) |
             all(GuoBiaoGroup::kLowerFour, kEveryLowerFour) | all(GuoBiaoGroup::kUpperFour, kEveryUpperFour) |
             all(GuoBiaoGroup::kLower, kEveryLower) | all(GuoBiaoGroup::kMiddle, kEveryMiddle) |
             all(GuoBiaoGroup::kUpper, kEveryUpper) | all(GuoBiaoGroup::kReversible, kEveryReversible) |
             on(outside_, kOutside) |
             on(!groups_.empty() && !knittedGroup && (any & (GuoBiaoGroup::kTerminal | GuoBiaoGroup::kHonor)) == 0,
                kSimples);
  // Concealed kongs do not raise openMelds_, so a hand whose melds are all concealed kongs still
  // gets kConcealed.
  present_ |= on(groups > 0, kGroups) | on(groups == 5, kFiveGroups) | on(groups == 7, kSevenGroups) |
             on(hasPair_, kPair) | on(openMelds_ == 0, kConcealed) |
             on(openMelds_ == 4, kFourOpenMelds) |
             atLeast(chows_.size(), {{2, kChows2}, {3, kChows3}, {4, kChows4}}) |
             atLeast(kes_.size(), {{1, kKes1}, {2, kKes2}, {3, kKes3}, {4, kKes4}}) |
             atLeast(anKes_.size(), {{2, kAnKes2}, {3, kAnKes3}, {4, kAnKes4}}) |
             atLeast(gangs_.size(), {{3, kGangs3}, {4, kGangs4}}) |
             atLeast(anGangs_.size(), {{1, kAnGangs1}, {2, kAnGangs2}}) |
             atLeast(mingGangs, {{1, kMingGangs1}, {2, kMingGangs2}}) |
             on(waitShape_ == EDGE_WAIT, kEdgeWaitShape) | on(waitShape_ == CLOSED_WAIT, kClosedWaitShape) |
             on(waitShape_ == SINGLE_WAIT, kSingleWaitShape) | on(d.getIsSelfDraw(), kSelfDraw) |
             on(!d.getIsSelfDraw(), kClaimed) | on(d.getIsTianHu(), kTianHu) | on(d.getIsDiHu(), kDiHu) |
             on(d.getIsRenHu(), kRenHu) | on(d.getIsTianTing(), kTianTing) | on(d.getIsDidTing(), kDidTing) |
             on(d.getIsGangWin(), kGangWin) | on(d.getIsRobbingGangs(), kRobbingGangs) |
             on(d.getIsWinLastCard(), kWinLastCard) | on(d.getIsSelfDrawLastCard(), kSelfDrawLastCard) |
             on(d.getIsWinLastCardClaim(), kWinLastCardClaim) | on(d.getIsThirteenOrphans(), kThirteenOrphans) |
             on(d.getIsQXBK(), kGreaterHonorsAndKnitted) | on(d.getIsQBK(), kLesserHonorsAndKnitted);
}

}  // namespace mj
