/*
 * Answers the questions scoring asks about one winning hand. The concealed groups and the melds
 * are merged into one sorted list, and most other views are picked or counted from that list. Each
 * view is stored in an optional on first use, so an empty optional means not computed yet, while a
 * stored null or empty list is a finished answer. Trying another decomposition has to go through
 * setHandPairDataArr, which clears the views that would otherwise describe the former groups.
 */
#include "rules/mahjongLogic/MjData.h"

#include <algorithm>
#include <array>

#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/MjRulesLog.h"

namespace mj {


void logScoringStep(const char* text) { MjRulesLog::writeInfo({text}); }

void logScoringStep(const char* className, const char* suffix) { MjRulesLog::writeInfo({className, suffix}); }

// The false answer makes createWithSeatData return nullptr for a record class that does not
// override this.
bool MjData::initWithSeatData(const MjRoundSource*, std::optional<int>, std::optional<int>, CardDataPtr, int) {
  return false;
}

void MjData::sortHandCards() {
  std::stable_sort(handCardDataArr_.begin(), handCardDataArr_.end(),
                   [](const CardDataPtr& a, const CardDataPtr& b) { return a->getId() < b->getId(); });
}

void MjData::setHandPairDataArr(PairDataArr pairs) {
  handPairDataArr_ = std::move(pairs);
  // Views over melds only stay: decomposition groups never have meld kinds.
  allPairData_.reset();
  jiangCardData_.reset();
  allKeCardData_.reset();
  allAnKeCardData_.reset();
  allShunziCardData_.reset();
  // This also drops a straight handed to createForTest; the next request searches the new groups
  // instead.
  knittedStraight_.reset();
  isAllKes_.reset();
  isJinGouGou_.reset();
  isFullFlush_.reset();
  isSevenPairs_.reset();
  isOutsideHand_.reset();
  fourCount_.reset();
  // A count based on setWaitHand does not depend on the groups, so it stays valid when they
  // change.
  if (!waitHand_) waitCount_.reset();
}

void MjData::setWaitHand(const MjWinTest::Counts& concealed) {
  waitHand_ = concealed;
  waitCount_.reset();
}

// With concealed groups 4-5-6 and 9-9 won on 6, the tiles before the win are read back as 4, 5, 9,
// 9. Tile ids index the count array directly, so they have to lie within its range.
int MjData::getWaitCount() const {
  if (waitCount_) return *waitCount_;
  MjWinTest::Counts concealed{};
  if (waitHand_) {
    concealed = *waitHand_;
  } else {
    // Read from the concealed groups: their tiles less the winning tile.
    for (const auto& group : handPairDataArr_) {
      for (const auto& card : group->getAllCardData()) ++concealed[static_cast<std::size_t>(card->getId())];
    }
    // The test keeps the count from dropping below zero when the winning tile is in none of the
    // concealed groups.
    if (winCardData_ && concealed[static_cast<std::size_t>(winCardData_->getId())] > 0) {
      --concealed[static_cast<std::size_t>(winCardData_->getId())];
    }
  }
  // Meld tiles go into held but not into concealed: they cannot help to complete the hand, yet
  // they use up copies of a tile that might otherwise be waited on.
  MjWinTest::Counts held = concealed;
  for (const auto& meld : shangPairDataArr_) {
    for (const auto& card : meld->getAllCardData()) ++held[static_cast<std::size_t>(card->getId())];
  }
  waitCount_ = MjWinTest::countWaits(concealed, held, 2);
  return *waitCount_;
}

CardDataArr MjData::collectCards(const PairDataArr& groups, std::initializer_list<int> kinds) {
  CardDataArr cards;
  for (const auto& group : groups) {
    if (std::find(kinds.begin(), kinds.end(), group->getAction()) != kinds.end()) {
      cards.push_back(group->getCardData());
    }
  }
  return cards;
}

const PairDataArr& MjData::getAllPairData() const {
  if (allPairData_) return *allPairData_;
  PairDataArr all = handPairDataArr_;
  all.insert(all.end(), shangPairDataArr_.begin(), shangPairDataArr_.end());
  // Sorting goes by number, not id, so a bamboo 2 (id 11) comes before a character 5 (id 5). A
  // group without a tile counts as number 0 and leads the groups of its class.
  auto numberOf = [](const PairDataPtr& group) {
    const auto& card = group->getCardData();
    return card ? card->getNum() : 0;
  };
  // The stable sort leaves groups equal in number and kind in their former order, concealed groups
  // before melds.
  std::stable_sort(all.begin(), all.end(), [&](const PairDataPtr& a, const PairDataPtr& b) {
    bool aPair = a->getAction() == MjPairType::kJiang;
    bool bPair = b->getAction() == MjPairType::kJiang;
    if (aPair != bPair) return aPair;
    int an = numberOf(a), bn = numberOf(b);
    if (an != bn) return an < bn;
    return a->getAction() < b->getAction();
  });
  return allPairData_.emplace(std::move(all));
}

const PairDataArr& MjData::getAllChowPairData() const {
  if (allChowPairData_) return *allChowPairData_;
  PairDataArr claimed;
  for (const auto& group : getAllPairData()) {
    int kind = group->getAction();
    // Kongs of the kinds kMingGang and kAnGang are left out, so this is not the list of all melds.
    if (kind == MjPairType::kChow || kind == MjPairType::kPeng || kind == MjPairType::kChowGang) {
      claimed.push_back(group);
    }
  }
  return allChowPairData_.emplace(std::move(claimed));
}

const CardDataPtr& MjData::getJiangCardData() const {
  if (jiangCardData_) return *jiangCardData_;
  const auto& groups = getAllPairData();
  CardDataPtr pair;
  // Seven groups are taken as seven pairs, where no single pair is the pair of the hand, so the
  // answer is null.
  if (!groups.empty() && groups.size() != 7) {
    for (const auto& group : groups) {
      if (group->getAction() == MjPairType::kJiang) {
        pair = group->getCardData();
        break;
      }
    }
  }
  return jiangCardData_.emplace(std::move(pair));
}

const CardDataArr& MjData::getAllGangCardData() const {
  if (!allGangCardData_) {
    allGangCardData_ = collectCards(getAllPairData(),
                                    {MjPairType::kChowGang, MjPairType::kMingGang, MjPairType::kAnGang});
  }
  return *allGangCardData_;
}

const CardDataArr& MjData::getAllAnGangCardData() const {
  if (!allAnGangCardData_) allAnGangCardData_ = collectCards(getAllPairData(), {MjPairType::kAnGang});
  return *allAnGangCardData_;
}

const CardDataArr& MjData::getAllKeCardData() const {
  if (!allKeCardData_) {
    // Kongs count as triplets here, which lets a hand with kongs still reach the four that
    // getIsAllKes asks for.
    allKeCardData_ = collectCards(getAllPairData(), {MjPairType::kPeng, MjPairType::kChowGang, MjPairType::kMingGang,
                                                     MjPairType::kAnGang, MjPairType::kAnKe});
  }
  return *allKeCardData_;
}

const CardDataArr& MjData::getAllAnKeCardData() const {
  if (!allAnKeCardData_) {
    allAnKeCardData_ = collectCards(getAllPairData(), {MjPairType::kAnGang, MjPairType::kAnKe});
    // A triplet that the claimed winning tile completed is exposed, as the published rules count
    // it, unless this reading can put that tile in a run or the pair of the hand instead.
    if (!isSelfDraw_ && winCardData_) {
      const int win = winCardData_->getId();
      // Take a win on a claimed 5. With 5-5-5 and 4-5-6 in the hand the claimed tile can belong to
      // the run, so the triplet stays concealed; with 5-5-5 as the only group holding a 5, the
      // triplet is removed from the list.
      bool elsewhere = std::any_of(handPairDataArr_.begin(), handPairDataArr_.end(), [&](const PairDataPtr& g) {
        return g->getAction() != MjPairType::kAnKe && g->containCardId(win);
      });
      bool completed = std::any_of(handPairDataArr_.begin(), handPairDataArr_.end(), [&](const PairDataPtr& g) {
        return g->getAction() == MjPairType::kAnKe && g->getCardData()->getId() == win;
      });
      if (completed && !elsewhere) {
        auto& kes = *allAnKeCardData_;
        // The search cannot miss: completed means that a concealed triplet of this tile is among
        // the groups, and its tile was collected above.
        kes.erase(std::find_if(kes.begin(), kes.end(), [&](const CardDataPtr& c) { return c->getId() == win; }));
      }
    }
  }
  return *allAnKeCardData_;
}

const CardDataArr& MjData::getAllShunziCardData() const {
  if (!allShunziCardData_) {
    allShunziCardData_ = collectCards(getAllPairData(), {MjPairType::kChow, MjPairType::kShunzi});
  }
  return *allShunziCardData_;
}

const PairDataPtr& MjData::getKnittedStraight() const {
  if (knittedStraight_) return *knittedStraight_;
  PairDataPtr found;
  for (const auto& group : getAllPairData()) {
    if (group->getAction() == MjPairType::kKnittedStraight) {
      found = group;
      break;
    }
  }
  return knittedStraight_.emplace(std::move(found));
}

bool MjData::getIsAllKes() const {
  if (!isAllKes_) isAllKes_ = getAllKeCardData().size() == 4;
  return *isAllKes_;
}

bool MjData::getIsJinGouGou() const {
  // Only the concealed groups are counted, so one group here means that the rest of the hand is
  // melded.
  if (!isJinGouGou_) isJinGouGou_ = handPairDataArr_.size() == 1;
  return *isJinGouGou_;
}

bool MjData::getIsFullFlush() const {
  if (!isFullFlush_) {
    const auto& groups = getAllPairData();
    bool flush = !groups.empty();
    // The value -1 means no group seen yet. A group without a tile has type 0, so it breaks the
    // flush when it stands beside suited groups.
    int type = -1;
    for (const auto& group : groups) {
      const auto& card = group->getCardData();
      int groupType = card ? card->getType() : 0;
      if (type == -1) type = groupType;
      if (groupType != type) {
        flush = false;
        break;
      }
    }
    isFullFlush_ = flush;
  }
  return *isFullFlush_;
}

bool MjData::getIsSevenPairs() const {
  // Melds are included in the count; a standard hand of four sets and a pair has five groups, so
  // it cannot reach seven.
  if (!isSevenPairs_) isSevenPairs_ = getAllPairData().size() == 7;
  return *isSevenPairs_;
}

bool MjData::getIsOutsideHand() const {
  if (!isOutsideHand_) {
    const auto& groups = getAllPairData();
    // The emptiness test is needed because all_of is true for an empty list.
    isOutsideHand_ = !groups.empty() && std::all_of(groups.begin(), groups.end(), [](const PairDataPtr& group) {
                       return group->containTerminal() || group->containHonor();
                     });
  }
  return *isOutsideHand_;
}

int MjData::getFourCount() const {
  if (!fourCount_) {
    std::array<int, 64> counts{};
    int four = 0;
    for (const auto& group : getAllPairData()) {
      for (const auto& card : group->getAllCardData()) {
        int id = card->getId();
        // Comparing with exactly 4 counts an id once, at its fourth copy. A triplet 5-5-5 with a
        // run 4-5-6 brings id 5 to four and adds one, although there is no kong.
        if (id > 0 && id < static_cast<int>(counts.size()) && ++counts[id] == 4) ++four;
      }
    }
    fourCount_ = four;
  }
  return *fourCount_;
}

}  // namespace mj
