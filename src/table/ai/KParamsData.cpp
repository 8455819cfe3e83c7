/*
 * Turns a spreadsheet row into draw and doubling parameters and answers the random questions asked
 * of them. A row is made by create(), which constructs it and then fills it through readTable();
 * clone() takes the same path from toTable(), so the key names in both must stay equal or a value
 * falls back to 0 in the copy. In developer builds two of the getters may answer with a stored
 * value instead of the field.
 */
#include "table/ai/KParamsData.h"

#include "services/utils/RandomFunctions.h"
#include "services/utils/VKData.h"
#include "platform/base/BuildConfig.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// Developer builds may force the level-1 robot's draw chances through a stored value.
int developerOverride(const char* key, int field) {
  // Release builds return here, before the stored data is looked at.
  if (pf::kIsRelease) return field;
  const pf::Table& data = VKData();
  auto it = data.is_object() ? data.find(key) : data.end();
  if (it == data.end() || !it->is_number()) return field;
  // A fractional stored value loses its fraction: 12.7 becomes 12.
  return static_cast<int>(it->get<double>());
}

}  // namespace

KParamsDataPtr KParamsData::create(const pf::Table& table) {
  KParamsDataPtr row(new KParamsData());
  // readTable() is virtual and has to run after construction; called from the constructor it would
  // not reach a subclass's override.
  row->readTable(table);
  return row;
}

KParamsDataPtr KParamsData::neutral() {
  // The random weight is the only one above 0, so no other draw level can compete with it.
  // doublePro stays 0.
  return create({{"randomDrawWeight", 100}, {"minPointWin", 100}, {"maxPointDouble", 60}});
}

void KParamsData::readTable(const pf::Table& t) {
  k_ = pf::TableReader::fieldOr(t, "k", 0);
  aiLevel_ = pf::TableReader::fieldOr(t, "aiLevel", 0);
  bestDrawPro_ = pf::TableReader::fieldOr(t, "bestDrawPro", 0);
  bestDrawWinPro_ = pf::TableReader::fieldOr(t, "bestDrawWinPro", 0);
  bestDrawWeight_ = pf::TableReader::fieldOr(t, "bestDrawWeight", 0);
  goodDrawWeight_ = pf::TableReader::fieldOr(t, "goodDrawWeight", 0);
  normalDrawWeight_ = pf::TableReader::fieldOr(t, "normalDrawWeight", 0);
  badDrawWeight_ = pf::TableReader::fieldOr(t, "badDrawWeight", 0);
  randomDrawWeight_ = pf::TableReader::fieldOr(t, "randomDrawWeight", 0);
  notBeChowWin_ = pf::TableReader::fieldOr(t, "notBeChowWin", 0);
  doublePro_ = pf::TableReader::fieldOr(t, "doublePro", 0);
  minPointWin_ = pf::TableReader::fieldOr(t, "minPointWin", 0);
  maxPointDouble_ = pf::TableReader::fieldOr(t, "maxPointDouble", 0);
}

int KParamsData::getBestDrawPro() const { return developerOverride("dealCardDrawPro", bestDrawPro_); }
int KParamsData::getBestDrawWinPro() const { return developerOverride("dealCardDrawwinPro", bestDrawWinPro_); }

KParamsDataPtr KParamsData::clone() const { return create(toTable()); }

// Writes the raw fields, not the getters, so a developer override does not end up in the copy.
pf::Table KParamsData::toTable() const {
  return {{"k", k_},
          {"aiLevel", aiLevel_},
          {"bestDrawPro", bestDrawPro_},
          {"bestDrawWinPro", bestDrawWinPro_},
          {"bestDrawWeight", bestDrawWeight_},
          {"goodDrawWeight", goodDrawWeight_},
          {"normalDrawWeight", normalDrawWeight_},
          {"badDrawWeight", badDrawWeight_},
          {"randomDrawWeight", randomDrawWeight_},
          {"notBeChowWin", notBeChowWin_},
          {"doublePro", doublePro_},
          {"minPointWin", minPointWin_},
          {"maxPointDouble", maxPointDouble_}};
}

int KParamsData::getDrawLevel() const {
  // A row of five zero weights draws position 1, the best band.
  return RandomWithWeight({bestDrawWeight_, goodDrawWeight_, normalDrawWeight_, badDrawWeight_, randomDrawWeight_})
      .index;
}

// Both limits are strict and the lower test comes first. With the neutral row (60 and 100), 59
// points double, 101 do not, and 60 to 100 are left to doublePro. If maxPointDouble were the
// larger limit, points between the two would still double, because the first test answers.
bool KParamsData::getDoubleRandom(double points) const {
  if (points < maxPointDouble_) return true;
  if (points > minPointWin_) return false;
  return RandomWithPro(doublePro_);
}

}  // namespace mj
