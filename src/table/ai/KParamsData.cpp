#include "table/ai/KParamsData.h"

#include "services/utils/RandomFunctions.h"
#include "services/utils/VKData.h"
#include "platform/base/BuildConfig.h"

namespace mj {

int kRowInt(const pf::Table& table, const char* key) {
  if (!table.is_object()) return 0;
  auto it = table.find(key);
  if (it == table.end() || !it->is_number()) return 0;
  return static_cast<int>(it->get<double>());
}

namespace {

// Developer builds may force the level-1 robot's draw chances through a stored value.
int developerOverride(const char* key, int field) {
  if (pf::kIsRelease) return field;
  const pf::Table& data = VKData();
  auto it = data.is_object() ? data.find(key) : data.end();
  if (it == data.end() || !it->is_number()) return field;
  return static_cast<int>(it->get<double>());
}

}  // namespace

KParamsDataPtr KParamsData::create(const pf::Table& table) {
  KParamsDataPtr row(new KParamsData());
  row->readTable(table);
  return row;
}

KParamsDataPtr KParamsData::neutral() {
  return create({{"randomDrawWeight", 100}, {"minPointWin", 100}, {"maxPointDouble", 60}});
}

void KParamsData::readTable(const pf::Table& t) {
  k_ = kRowInt(t, "k");
  aiLevel_ = kRowInt(t, "aiLevel");
  bestDrawPro_ = kRowInt(t, "bestDrawPro");
  bestDrawWinPro_ = kRowInt(t, "bestDrawWinPro");
  bestDrawWeight_ = kRowInt(t, "bestDrawWeight");
  goodDrawWeight_ = kRowInt(t, "goodDrawWeight");
  normalDrawWeight_ = kRowInt(t, "normalDrawWeight");
  badDrawWeight_ = kRowInt(t, "badDrawWeight");
  randomDrawWeight_ = kRowInt(t, "randomDrawWeight");
  notBeChowWin_ = kRowInt(t, "notBeChowWin");
  doublePro_ = kRowInt(t, "doublePro");
  minPointWin_ = kRowInt(t, "minPointWin");
  maxPointDouble_ = kRowInt(t, "maxPointDouble");
}

int KParamsData::getBestDrawPro() const { return developerOverride("dealCardDrawPro", bestDrawPro_); }
int KParamsData::getBestDrawWinPro() const { return developerOverride("dealCardDrawwinPro", bestDrawWinPro_); }

KParamsDataPtr KParamsData::clone() const { return create(toTable()); }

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

bool KParamsData::getDoubleRandom(double points) const {
  if (points < maxPointDouble_) return true;
  if (points > minPointWin_) return false;
  return RandomWithPro(doublePro_);
}

}  // namespace mj
