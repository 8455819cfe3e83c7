/*
 * Ties each GuiYangZhuoJi pattern id to its class name and to a factory for its object, all in one
 * table. Both lookups walk that table from the top and stop at the first match, so ids and names
 * must each be unique. An id or name without a row gives an empty name or an empty factory, which
 * the caller has to test for.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointClassConfig.h"

#include <array>

#include "app/models/seat/mjGuiYangZhuoJi/logic/GYZJPointIdConfig.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJAllChows.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJAllKes.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJDiscardGangWin.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJDragonSevenPairs.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJFullFlush.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJFullFlushDragonSevenPairs.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJFullFlushKes.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJFullFlushSevenPairs.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJQiangGangWin.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJSelfDraw.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJSevenPairs.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/point/GYZJTianTingHuPai.h"

namespace mj {

namespace {

struct Entry {
  int id;
  std::string className;
  GuiYangZhuoJiPointClassConfig::Factory factory;
};

// Returns the base pointer whatever T is, which gives the factories one common type to store in
// the table.
template <class T>
std::shared_ptr<GuiYangZhuoJiPointDataBase> make() {
  return std::make_shared<T>();
}

// Built once, on first use. The size is part of the type, so a new row needs a higher count: a row
// too many does not compile, while a count too high leaves an entry with id 0 and no factory.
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

// getClassName returns a reference, so its answer for an unknown id must be a string that outlives
// the call.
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
