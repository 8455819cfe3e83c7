/*
 * Links pattern ids, class names and factories through one static table. A caller goes from an id
 * to a name with getClassName, then from the name to a factory with getFactory, and calls the
 * factory for a new pattern object. Both lookups read the same entries, so a pattern added there
 * is known to both at once.
 */
#include "rules/mjSiChuan/SiChuanPointClassConfig.h"

#include <map>

#include "rules/mjSiChuan/SCPointIdConfig.h"
#include "rules/mjSiChuan/point/SCTianHu.h"
#include "rules/mjSiChuan/point/SCDiHu.h"
#include "rules/mjSiChuan/point/SCFullFlushDragonSevenPairs.h"
#include "rules/mjSiChuan/point/SC18Card.h"
#include "rules/mjSiChuan/point/SCDragonSevenPairs.h"
#include "rules/mjSiChuan/point/SCFullFlushSevenPairs.h"
#include "rules/mjSiChuan/point/SCAllTerminals.h"
#include "rules/mjSiChuan/point/SC258JinGouGou.h"
#include "rules/mjSiChuan/point/SCFullFlushJinGouGou.h"
#include "rules/mjSiChuan/point/SCFullFlushKes.h"
#include "rules/mjSiChuan/point/SC258Kes.h"
#include "rules/mjSiChuan/point/SCFullFlush.h"
#include "rules/mjSiChuan/point/SCOutsideHand.h"
#include "rules/mjSiChuan/point/SCSevenPairs.h"
#include "rules/mjSiChuan/point/SCJinGouGou.h"
#include "rules/mjSiChuan/point/SCAllKes.h"
#include "rules/mjSiChuan/point/SCAllChows.h"
#include "rules/mjSiChuan/point/SCSelfDraw.h"
#include "rules/mjSiChuan/point/SCGangWin.h"
#include "rules/mjSiChuan/point/SCDiscardGangWin.h"
#include "rules/mjSiChuan/point/SCQiangGangWin.h"
#include "rules/mjSiChuan/point/SCGen.h"

namespace mj {

namespace {

// Each instance has the same signature whatever the pattern, so its address fits Factory; every
// call makes a separate object, returned through the base type.
template <class Pattern>
std::shared_ptr<SiChuanPointDataBase> make() {
  return std::make_shared<Pattern>();
}

// One row of the table; className points at a string literal, so the entry owns nothing.
struct Entry {
  int id;
  const char* className;
  SiChuanPointClassConfig::Factory factory;
};

// The table is built on the first call and lives until the program ends, which lets callers keep
// references into it.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> table = {
      {SC_TIAN_HU, "SCTianHu", &make<SCTianHu>},
      {SC_DI_HU, "SCDiHu", &make<SCDiHu>},
      {SC_FULL_FLUSH_DRAGON_SEVEN_PAIRS, "SCFullFlushDragonSevenPairs", &make<SCFullFlushDragonSevenPairs>},
      {SC_18_CARD, "SC18Card", &make<SC18Card>},
      {SC_DRAGON_SEVEN_PAIRS, "SCDragonSevenPairs", &make<SCDragonSevenPairs>},
      {SC_FULL_FLUSH_SEVEN_PAIRS, "SCFullFlushSevenPairs", &make<SCFullFlushSevenPairs>},
      {SC_ALL_TERMINALS, "SCAllTerminals", &make<SCAllTerminals>},
      {SC_258_JINGOUGOU, "SC258JinGouGou", &make<SC258JinGouGou>},
      {SC_FULL_FLUSH_JINGOUGOU, "SCFullFlushJinGouGou", &make<SCFullFlushJinGouGou>},
      {SC_FULL_FLUSH_KES, "SCFullFlushKes", &make<SCFullFlushKes>},
      {SC_258_KES, "SC258Kes", &make<SC258Kes>},
      {SC_FULL_FLUSH, "SCFullFlush", &make<SCFullFlush>},
      {SC_OUTSIDE_HAND, "SCOutsideHand", &make<SCOutsideHand>},
      {SC_SEVEN_PAIRS, "SCSevenPairs", &make<SCSevenPairs>},
      {SC_JINGOUGOU, "SCJinGouGou", &make<SCJinGouGou>},
      {SC_ALL_KES, "SCAllKes", &make<SCAllKes>},
      {SC_ALL_CHOWS, "SCAllChows", &make<SCAllChows>},
      {SC_SELF_DRAW, "SCSelfDraw", &make<SCSelfDraw>},
      {SC_GANG_WIN, "SCGangWin", &make<SCGangWin>},
      {SC_DISCARD_GANG_WIN, "SCDiscardGangWin", &make<SCDiscardGangWin>},
      {SC_QIANG_GANG_WIN, "SCQiangGangWin", &make<SCQiangGangWin>},
      {SC_GEN, "SCGen", &make<SCGen>},
  };
  return table;
}

}  // namespace

// Returns a reference, so both the map and the empty fallback are static; a local string would
// dangle. The map is filled once from the table, and if an id stood there twice the later name
// would win.
const std::string& SiChuanPointClassConfig::getClassName(int id) {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> made;
    for (const Entry& entry : entries()) made[entry.id] = entry.className;
    return made;
  }();
  static const std::string kNone;
  auto it = names.find(id);
  return it == names.end() ? kNone : it->second;
}

// Scans the table in order and compares the text, case included; the null result must be checked
// before calling it.
SiChuanPointClassConfig::Factory SiChuanPointClassConfig::getFactory(const std::string& className) {
  for (const Entry& entry : entries()) {
    if (className == entry.className) return entry.factory;
  }
  return nullptr;
}

}  // namespace mj
