#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/TableReader.h"

namespace mj {

// Tile ids in a record's table form, read through the record's reader: a field that holds an id
// without a tile is a fault of the record.
class TileField {
 public:
  // A tile id: 0 or an id of the tile table.
  static int read(pf::TableReader& reader, const std::string& key);
  // A list of tile ids; ids below 1 are refused unless allowHidden, which lets 0 and below stand
  // for a tile not shown.
  static std::optional<std::vector<int>> readList(pf::TableReader& reader, const std::string& key,
                                                  bool allowHidden = false);
  static bool isTileId(int id);
};

}  // namespace mj
