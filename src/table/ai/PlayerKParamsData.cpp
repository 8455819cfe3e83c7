/*
 * Extends the K row with the robots' level weights, deal counts and deal-id weights, and draws
 * levels and deal ids from them. Reading and writing build on the base class: readTable() fills
 * the base fields first, and toTable() lists them again beside its own, because clone() rebuilds
 * the row from that table alone. A column left out of toTable() is therefore 0 in every clone.
 */
#include "table/ai/PlayerKParamsData.h"

#include <cstdlib>

#include "services/utils/Log.h"
#include "services/utils/RandomFunctions.h"
#include "platform/base/BuildConfig.h"
#include "platform/base/TableReader.h"

namespace mj {

std::shared_ptr<PlayerKParamsData> PlayerKParamsData::create(const pf::Table& table) {
  std::shared_ptr<PlayerKParamsData> row(new PlayerKParamsData());
  row->readTable(table);
  return row;
}

std::shared_ptr<PlayerKParamsData> PlayerKParamsData::neutral() {
  // An empty weight object, unlike an absent one, is kept by readTable() and written out again by
  // toTable().
  return create({{"normalAiWeight", 100},
                 {"randomDrawWeight", 100},
                 {"controlRobotCount", 3},
                 {"dealIdWeight", pf::Table::object()}});
}

void PlayerKParamsData::readTable(const pf::Table& t) {
  KParamsData::readTable(t);
  goodAiWeight_ = pf::TableReader::fieldOr(t, "goodAiWeight", 0);
  normalAiWeight_ = pf::TableReader::fieldOr(t, "normalAiWeight", 0);
  badAiWeight_ = pf::TableReader::fieldOr(t, "badAiWeight", 0);
  controlRobotCount_ = pf::TableReader::fieldOr(t, "controlRobotCount", 0);
  playerDealCount_ = pf::TableReader::fieldOr(t, "playerDealCount", 0);
  bestDealCount_ = pf::TableReader::fieldOr(t, "bestDealCount", 0);
  // Without the key the member becomes a null table, which also clears weights from an earlier
  // read.
  dealIdWeight_ = t.is_object() && t.contains("dealIdWeight") ? t["dealIdWeight"] : pf::Table();
}

// Overridden so that the copy is a PlayerKParamsData; the base version would build a plain
// KParamsData and lose the columns added here.
KParamsDataPtr PlayerKParamsData::clone() const { return create(toTable()); }

pf::Table PlayerKParamsData::toTable() const {
  // The doubling columns stay out: a per-seat row built from a player row never doubles.
  pf::Table t = {{"k", getK()},
                 {"bestDrawWeight", getBestDrawWeight()},
                 {"goodDrawWeight", getGoodDrawWeight()},
                 {"normalDrawWeight", getNormalDrawWeight()},
                 {"badDrawWeight", getBadDrawWeight()},
                 {"randomDrawWeight", getRandomDrawWeight()},
                 {"goodAiWeight", goodAiWeight_},
                 {"normalAiWeight", normalAiWeight_},
                 {"badAiWeight", badAiWeight_},
                 {"controlRobotCount", controlRobotCount_},
                 {"playerDealCount", playerDealCount_},
                 {"bestDealCount", bestDealCount_},
                 {"bestDrawPro", getBestDrawPro()},
                 {"bestDrawWinPro", getBestDrawWinPro()},
                 {"aiLevel", getAiLevel()}};
  // A row without weights leaves the key out, so the copy reads back as null as well.
  if (!dealIdWeight_.is_null()) t["dealIdWeight"] = dealIdWeight_;
  return t;
}

bool PlayerKParamsData::getDoubleRandom(double) const { return false; }

int PlayerKParamsData::getRandomAiLevel(pf::Random& random) const {
  // The leading 0 holds position 1, which makes the drawn position the AI level itself: weights 0,
  // 100, 0 for good, normal and bad give position 3.
  return RandomWithWeight(random, {0, goodAiWeight_, normalAiWeight_, badAiWeight_}).index;
}

int PlayerKParamsData::getRandomDealId(pf::Random& random) const {
  const WeightedKey drawn = RandomWithWeightMap(random, dealIdWeight_);
  // Keys are text, so "12" becomes deal id 12; a missing key or one that does not start with a
  // number gives 0.
  const int dealId = drawn.key ? std::atoi(drawn.key->c_str()) : 0;
  if (!pf::kIsRelease) printInfo("getRandomDealId %s -> %d", dealIdWeight_.dump().c_str(), dealId);
  return dealId;
}

}  // namespace mj
