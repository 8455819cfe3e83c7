/*
 * Keeps one table from game type to its views, filled with the families' views on first use, so
 * lookups and registrations need no set-up call. Creating a seat layer is a lookup followed by the
 * variant's own factory.
 */
#include "ui/views/game/SeatVariantViewRegistry.h"

#include <map>

#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiVariantViews.h"
#include "ui/views/game/mjGuoBiao/GuoBiaoVariantViews.h"
#include "ui/views/game/mjSiChuan/SiChuanVariantViews.h"

namespace mj {

namespace {

std::map<int, SeatVariantView>& views() {
  static std::map<int, SeatVariantView> table;
  return table;
}

void registerFamilies() {
  for (const auto& family : {GuoBiaoVariantViews::getViews(), SiChuanVariantViews::getViews(),
                             GuiYangZhuoJiVariantViews::getViews()}) {
    // Uses views() because loaded() is still initializing its static when it first calls this;
    // entering it again would be undefined. For a repeated type the later family wins.
    for (const SeatVariantView& view : family) views()[view.gameType] = view;
  }
}

std::map<int, SeatVariantView>& loaded() {
  static const bool once = (registerFamilies(), true);
  (void)once;
  return views();
}

}  // namespace

void SeatVariantViewRegistry::registerView(SeatVariantView view) {
  const int type = view.gameType;
  loaded()[type] = std::move(view);
}

const SeatVariantView* SeatVariantViewRegistry::find(std::optional<int> gameType) {
  if (!gameType) return nullptr;
  const auto& table = loaded();
  const auto it = table.find(*gameType);
  // The pointer leads into the map: it survives other registrations but not reset().
  return it == table.end() ? nullptr : &it->second;
}

std::shared_ptr<GameSeatLayerBase> SeatVariantViewRegistry::createSeatLayer(
    std::optional<int> gameType, pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager,
    std::string settleCellName) {
  const SeatVariantView* view = find(gameType);
  if (!view || !view->createSeatLayer) return nullptr;
  return view->createSeatLayer(rootLayer, std::move(gameManager), std::move(settleCellName));
}

void SeatVariantViewRegistry::reset() {
  loaded().clear();
  // Refilled by hand, as the static in loaded() runs only once.
  registerFamilies();
}

}  // namespace mj
