/*
 * Links pattern ids to class names, and class names to functions that make the pattern objects,
 * through one fixed table. A caller goes from id to name and then from name to maker, and both
 * lookups scan the table in order. An unknown id or name is answered with an empty name or a null
 * maker, which callers must check before use.
 */
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointClassConfig.h"

#include <array>

#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJAllChows.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJAllKes.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJDiscardGangWin.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJDragonSevenPairs.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJFullFlush.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJFullFlushDragonSevenPairs.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJFullFlushKes.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJFullFlushSevenPairs.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJQiangGangWin.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJSelfDraw.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJSevenPairs.h"
#include "rules/mjGuiYangZhuoJi/point/GYZJTianTingHuPai.h"

namespace mj {

namespace {

struct Entry {
  int id;
  std::string className;
  GuiYangZhuoJiPointClassConfig::Factory factory;
};

// Each instantiation has the plain signature of Factory, so the table can hold bare function
// pointers; the pointer to T converts to one to the base.
template <class T>
std::shared_ptr<GuiYangZhuoJiPointDataBase> make() {
  return std::make_shared<T>();
}

// The array size must follow the number of entries: too many do not compile, and too few leave
// blank entries with a null maker. The table lives until the program ends, so references to its
// names stay valid.
const std::array<Entry, 12>& entries() {
  static const std::array<Entry, 12> table = {{
      {GYZJ_TIAN_TING_HU_PAI, "GYZJTianTingHuPai", make<GYZJTianTingHuPai>},
      {GYZJ_SELF_DRAW, "GYZJSelfDraw", make<GYZJSelfDraw>},
      {GYZJ_QIANG_GANG_WIN, "GYZJQiangGangWin", make<GYZJQiangGangWin>},
      {GYZJ_DISCARD_GANG_WIN, "GYZJDiscardGangWin", make<GYZJDiscardGangWin>},
      {GYZJ_ALL_CHOWS, "GYZJAllChows", make<GYZJAllChows>},
      {GYZJ_FULL_FLUSH, "GYZJFullFlush", make<GYZJFullFlush>},
      {GYZJ_ALL_KES, "GYZJAllKes", make<GYZJAllKes>},
      {GYZJ_FULL_FLUSH_KES, "GYZJFullFlushKes", make<GYZJFullFlushKes>},
      {GYZJ_SEVEN_PAIRS, "GYZJSevenPairs", make<GYZJSevenPairs>},
      {GYZJ_FULL_FLUSH_SEVEN_PAIRS, "GYZJFullFlushSevenPairs", make<GYZJFullFlushSevenPairs>},
      {GYZJ_DRAGON_SEVEN_PAIRS, "GYZJDragonSevenPairs", make<GYZJDragonSevenPairs>},
      {GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS, "GYZJFullFlushDragonSevenPairs", make<GYZJFullFlushDragonSevenPairs>},
  }};
  return table;
}

// getClassName returns a reference, so the answer for an unknown id needs a lasting object too.
const std::string kNoName;

}  // namespace

const std::string& GuiYangZhuoJiPointClassConfig::getClassName(int id) {
  for (const Entry& entry : entries()) {
    if (entry.id == id) return entry.className;
  }
  return kNoName;
}

GuiYangZhuoJiPointClassConfig::Factory GuiYangZhuoJiPointClassConfig::getFactory(const std::string& className) {
  for (const Entry& entry : entries()) {
    if (entry.className == className) return entry.factory;
  }
  return nullptr;
}

}  // namespace mj
