/*
 * Keeps one process-wide map from game type to rule variant and answers lookups from it. Lookups,
 * additions and resets enter through loaded(), which puts the built-in variants in place on the
 * first call. After each change of the map the variants lacking a deal manager maker are given the
 * national-standard one.
 */
#include "table/seat/SeatVariantRegistry.h"

#include <map>

#include "table/seat/SeatWinData.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjDaZhong/DaZhongSeatData.h"
#include "table/seat/mjErRen/ErRenSeatData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "table/seat/mjGuoBiao/GuoBiaoDealCardManager.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatData.h"
#include "table/seat/mjSiChuan/FengKuangXueZhanSeatData.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"
#include "table/seat/mjSiChuan/XueLiuChengHeSeatData.h"
#include "table/seat/mjSiChuan/XueZhanDaoDiSeatData.h"

namespace mj {

namespace {

// A local static is built on first use, so a variant may be registered during static
// initialisation of another source file.
std::map<int, SeatVariant>& variants() {
  static std::map<int, SeatVariant> table;
  return table;
}

void registerBuiltIns() {
  SeatWinData::setGuoBiaoPointCreator(GuoBiaoSeatData::createPointData);
  SeatWinData::setSichuanPointCreator(SiChuanSeatData::createPointData);
  for (SeatVariant variant : {DaZhongSeatData::getVariant(), ErRenSeatData::getVariant(), XueLiuChengHeSeatData::getVariant(),
                               FengKuangXueZhanSeatData::getVariant(), XueZhanDaoDiSeatData::getVariant()}) {
    const int type = variant.gameType;
    variants()[type] = std::move(variant);
  }
  SeatWinData::setGuiYangZhuoJiPointCreator(GuiYangZhuoJiSeatData::createPointData);
  // Keyed by the constant, where the loop above uses the variant's own gameType.
  variants()[kGuiYangZhuoJiGame] = GuiYangZhuoJiSeatData::getVariant();
}

// A variant without a deal manager of its own deals as the national standard does.
void giveDefaultDealCardManagers() {
  for (auto& [type, variant] : variants()) {
    // Only an empty maker is filled, so the pass can be repeated after each registration.
    if (!variant.getDealCardManager) {
      variant.getDealCardManager = [] { return std::make_shared<GuoBiaoDealCardManager>(); };
    }
  }
}

std::map<int, SeatVariant>& loaded() {
  // The static initialiser runs both steps once. They must reach the map through variants():
  // calling loaded() from inside would re-enter this initialisation.
  static const bool once = (registerBuiltIns(), giveDefaultDealCardManagers(), true);
  (void)once;
  return variants();
}

}  // namespace

void SeatVariantRegistry::load() { loaded(); }

int SeatVariantRegistry::getDefaultGameType() { return kGuoBiaoDaZhongGame; }

void SeatVariantRegistry::registerVariant(SeatVariant variant) {
  const int type = variant.gameType;
  // Going through loaded() puts the built-ins in first, so a later first load cannot overwrite
  // this variant.
  loaded()[type] = std::move(variant);
  giveDefaultDealCardManagers();
}

const SeatVariant* SeatVariantRegistry::find(int gameType) {
  auto& table = loaded();
  auto it = table.find(gameType);
  // The pointer leads into the map: adding other types leaves it valid, reset() does not.
  return it == table.end() ? nullptr : &it->second;
}

std::shared_ptr<SeatData> SeatVariantRegistry::createSeatData(int gameType, const pf::Table& seatTable) {
  const SeatVariant* variant = find(gameType);
  if (!variant || !variant->create) return nullptr;
  return variant->create(seatTable);
}

void SeatVariantRegistry::reset() {
  // The one-time load in loaded() will not run again, so its two steps are repeated here.
  loaded().clear();
  registerBuiltIns();
  giveDefaultDealCardManagers();
}

}  // namespace mj
