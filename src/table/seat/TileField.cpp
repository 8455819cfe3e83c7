/*
 * Checks tile ids against the tile table while a record is read, and reports an unknown id to the
 * record's reader instead of throwing.
 */
#include "table/seat/TileField.h"

#include "rules/mahjongLogic/CardConfig.h"

namespace mj {

bool TileField::isTileId(int id) { return CardConfig::getRowWithId(id) != nullptr; }

int TileField::read(pf::TableReader& reader, const std::string& key) {
  const int id = reader.integer(key);
  // The bad id is still returned, so the failure is known only through the reader.
  if (id != 0 && !isTileId(id)) reader.fail(key + " holds the unknown tile id " + std::to_string(id));
  return id;
}

std::optional<std::vector<int>> TileField::readList(pf::TableReader& reader, const std::string& key, bool allowHidden) {
  std::optional<std::vector<int>> ids = reader.intList(key);
  if (!ids) return std::nullopt;
  for (int id : *ids) {
    // With allowHidden, the list 0, 5 keeps its 0 unchecked and only 5 is looked up.
    if (allowHidden && id <= 0) continue;
    if (!isTileId(id)) {
      reader.fail(key + " holds the unknown tile id " + std::to_string(id));
      return std::nullopt;
    }
  }
  return ids;
}

}  // namespace mj
