/*
 * Puts the void-suit rule in front of the base hand analysis: the win and wait queries look at
 * lack_ first and reach MjHandDataEx only when the rule lets them through. newHandData passes the
 * same lack on, so hands derived from this one obey it too.
 */
#include "rules/mjSiChuan/SiChuanMjHandData.h"

#include <algorithm>

namespace mj {

namespace {

// Nine ids to a suit: id 9 gives 8 / 9 + 1 = 1, id 10 gives 9 / 9 + 1 = 2.
int suitOf(int id) { return (id - 1) / 9 + 1; }

}  // namespace

std::shared_ptr<SiChuanMjHandData> SiChuanMjHandData::createWithLack(const CardDataArr& cards, int lack) {
  auto hand = MjHandDataEx::create<SiChuanMjHandData>(cards);
  hand->setLack(lack);
  return hand;
}

void SiChuanMjHandData::initConfig() {
  setEnableServerPair(true);
  setEnableThirteenOrphans(false);
  setEnableLesserHonorsAndKnitted(false);
}

MjHandDataExPtr SiChuanMjHandData::newHandData(const CardDataArr& cards) const { return createWithLack(cards, lack_); }

int SiChuanMjHandData::lackCount() const {
  if (lack_ <= 0) return 0;
  const CardDataArr& cards = getCardDataArr();
  return static_cast<int>(
      std::count_if(cards.begin(), cards.end(), [this](const CardDataPtr& card) { return card->getType() == lack_; }));
}

bool SiChuanMjHandData::hasLack() const { return lackCount() > 0; }

bool SiChuanMjHandData::getEnableWin() const {
  if (lack_ <= 0 || hasLack()) return false;
  return MjHandDataEx::getEnableWin();
}

CardDataArr SiChuanMjHandData::getEnableWinArr() const {
  if (lack_ <= 0 || hasLack()) return {};
  return MjHandDataEx::getEnableWinArr();
}

// One discard cannot clear two void tiles, so nothing is offered then; a single void tile is the
// sole candidate, returned without testing what the rest waits for.
CardDataArr SiChuanMjHandData::getMayTingCardIdList() const {
  if (lack_ <= 0) return {};
  const int held = lackCount();
  if (held >= 2) return {};
  if (held == 1) {
    const CardDataArr& cards = getCardDataArr();
    auto it = std::find_if(cards.begin(), cards.end(), [this](const CardDataPtr& card) { return card->getType() == lack_; });
    return {*it};
  }
  return MjHandDataEx::getMayTingCardIdList();
}

std::vector<int> SiChuanMjHandData::getMayWinCardIdList(const std::vector<int>& ids) const {
  if (lack_ <= 0) return {};
  std::vector<int> kept;
  for (int id : ids) {
    if (suitOf(id) != lack_) kept.push_back(id);
  }
  return MjHandDataEx::getMayWinCardIdList(kept);
}

}  // namespace mj
