/*
 * Stands in for the package offers: the request methods write their name and arguments to the log
 * and send nothing, so no answer follows them. The one piece of state changed here is the list of
 * offers in storageInfo_.
 */
#include "app/models/package/PackageManager.h"

#include "app/utils/Log.h"

namespace mj {

void PackageManager::requestHuiGuiInfo() {
  print_manager("PackageManager:requestHuiGuiInfo");
}

void PackageManager::requestKuangHuanPackageInfo() {
  print_manager("PackageManager:requestKuangHuanPackageInfo");
}

void PackageManager::requestXianLiangPackageInfo() {
  print_manager("PackageManager:requestXianLiangPackageInfo");
}

void PackageManager::requestXingYunPackageInfo() {
  print_manager("PackageManager:requestXingYunPackageInfo");
}

void PackageManager::requestGetPackageConditions() {
  print_manager("PackageManager:requestGetPackageConditions");
}

void PackageManager::requestCommonGetInfo() {
  print_manager("PackageManager:requestCommonGetInfo");
}

// The new list replaces the old one whole. A value that is not an array is stored as an empty
// array, so after this call storageInfo_ can be walked without a type check.
void PackageManager::setStorageInfo(const pf::Table& offers) {
  print_manager("PackageManager:setStorageInfo");
  storageInfo_ = offers.is_array() ? offers : pf::Table::array();
}

// Only logs; the offers in storageInfo_ stay as they are.
void PackageManager::clearLocalData() {
  print_manager("PackageManager:clearLocalData");
}

void PackageManager::requestCommonTrigger(int kind, int goodsId) {
  print_manager("PackageManager:requestCommonTrigger %d %d", kind, goodsId);
}

// The value is neither kept nor logged.
void PackageManager::setIsTodayDidShowSeatRecharge(bool) {}

void PackageManager::requestFuDaiPackageOpen(int id) { print_manager("PackageManager:requestFuDaiPackageOpen %d", id); }
void PackageManager::requestFuDaiPackageOpenAgain(int id) {
  print_manager("PackageManager:requestFuDaiPackageOpenAgain %d", id);
}
void PackageManager::requestHongFuBaoXiangPackageOpen(int id) {
  print_manager("PackageManager:requestHongFuBaoXiangPackageOpen %d", id);
}
void PackageManager::requestHongFuBaoXiangPackageOpenAgain(int id) {
  print_manager("PackageManager:requestHongFuBaoXiangPackageOpenAgain %d", id);
}
void PackageManager::requestXingYunPackageAward(int goodsId) {
  print_manager("PackageManager:requestXingYunPackageAward %d", goodsId);
}

}  // namespace mj
