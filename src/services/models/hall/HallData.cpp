/*
 * Converts a hall between its table row and the record, reading every field but writing only some
 * of them back.
 */
#include "services/models/hall/HallData.h"

namespace mj {

// Each column is read with the fallback that matches the member's own default, so an empty row
// gives the same hall as a default-made one.
HallData HallData::fromTable(const pf::Table& row) {
  HallData hall;
  hall.id_ = row.value("id", 0);
  hall.name_ = row.value("name", std::string());
  hall.modeType_ = row.value("modeType", 0);
  hall.isSingle_ = row.value("isSingle", false);
  hall.priority_ = row.value("priority", 0);
  hall.isShow_ = row.value("isShow", false);
  hall.detail_ = row.value("detail", std::string());
  hall.gameRuleTabId_ = row.value("gameRuleTabId", 0);
  hall.btnBg_ = row.value("btnBg", std::string());
  hall.particleFile_ = row.value("particleFile", std::string());
  hall.hallImg_ = row.value("hallImg", std::string());
  hall.hallNameImg_ = row.value("hallNameImg", std::string());
  hall.titleImage_ = row.value("titleImage", std::string());
  hall.titleBg_ = row.value("titleBg", std::string());
  hall.icon_ = row.value("icon", std::string());
  hall.hue_ = row.value("hue", 0.0);
  return hall;
}

// Not a full copy: detail, gameRuleTabId and icon, among others, are left out, so a hall passed
// through toTable and fromTable comes back with those at their defaults.
pf::Table HallData::toTable() const {
  return {{"id", id_},           {"name", name_},         {"modeType", modeType_},
          {"isSingle", isSingle_}, {"priority", priority_}, {"isShow", isShow_},
          {"hallNameImg", hallNameImg_}, {"btnBg", btnBg_}};
}

}  // namespace mj
