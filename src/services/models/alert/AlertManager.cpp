/*
 * Loads the rows of AlertConfig into a map keyed by id, then answers each lookup with a filled
 * copy of one row. Loading and reloading both end in setAlertDataDict, which replaces the whole
 * map, while getAlertData and getAllGiftDesc put their values into texts through convertFormatTxt.
 */
#include "services/models/alert/AlertManager.h"

#include "services/configs/AlertGiftDescConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/utils/TextFunctions.h"
#include "platform/base/PlatformLog.h"

namespace mj {

void AlertManager::initConfig() { setAlertDataDict(pf::Table(AlertConfig().get().rows())); }

void AlertManager::reloadConfig() {
  AlertConfig().reload();
  initConfig();
}

void AlertManager::didUpdateConfig(const std::string&) { reloadConfig(); }

const AlertManager::AlertDataDict& AlertManager::getAlertDataDict() {
  if (!alertDataDict_) initConfig();
  return *alertDataDict_;
}

void AlertManager::setAlertDataDict(const pf::Table& rows) {
  // The new map is complete before it replaces the old one; input that is not an array leaves an
  // empty map, which still counts as loaded.
  AlertDataDict dict;
  if (rows.is_array()) {
    for (const pf::Table& row : rows) {
      const auto id = row.find("id");
      // A row whose id is a text or a fraction is skipped, as the map needs an integer key.
      if (!row.is_object() || id == row.end() || !id->is_number_integer()) continue;
      pf::Table kept = row;
      if (row.contains("msg")) kept["tmpMsg"] = row["msg"];
      dict.insert_or_assign(id->get<int>(), std::move(kept));
    }
  }
  alertDataDict_ = std::move(dict);
}

std::optional<pf::Table> AlertManager::getAlertData(int id, const pf::Table& params) {
  const AlertDataDict& dict = getAlertDataDict();
  const auto it = dict.find(id);
  if (it == dict.end()) {
    pf::platformLog(pf::LogLevel::Error, "ERROR not found alert config");
    return std::nullopt;
  }
  pf::Table row = it->second;
  const auto tmpMsg = row.find("tmpMsg");
  if (tmpMsg != row.end() && tmpMsg->is_string()) row["msg"] = convertFormatTxt(tmpMsg->get<std::string>(), params);
  return row;
}

std::string AlertManager::getAllGiftDesc(const std::string& giftDesc, const std::string& firstGiftDesc) {
  const bool gift = !giftDesc.empty();
  const bool first = !firstGiftDesc.empty();
  if (!gift && !first) return "";
  // The first digit stands for giftDesc and the second for firstGiftDesc: with giftDesc alone the
  // pattern is a10 and just giftItemStr is filled.
  const char* pattern = gift && first ? AlertGiftDescConfig::a11 : gift ? AlertGiftDescConfig::a10 : AlertGiftDescConfig::a01;
  pf::Table values = pf::Table::object();
  if (gift) values["giftItemStr"] = giftDesc;
  if (first) values["firstItemStr"] = firstGiftDesc;
  return convertFormatTxt(pattern, values);
}

}  // namespace mj
