#pragma once
#include <map>
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "services/models/item/ItemData.h"
#include "services/models/item/ItemQualityData.h"
#include "platform/base/Table.h"

namespace mj {

// The item catalogue as the kit's icons read it: the item rows by id and the quality rows by
// quality. A stand-in until the bag and items feature loads the tables from the server; for now
// the rows are handed in as tables (a list of rows each).
class ItemManager : public ManagerBase {
 public:
  // Replaces the item rows; rows without a numeric id are skipped. Every row falls back to the
  // default icon for the addresses it names none of.
  virtual void setItemConfig(const pf::Table& rows, const std::optional<std::string>& defaultIconUrl = std::nullopt);
  virtual void setItemQualityConfig(const pf::Table& rows);

  // The catalogue row of the id; none for an id not in the table.
  virtual ItemDataPtr getItemConfigDataWithId(int id) const;
  // The quality row; none for a quality not in the table.
  virtual ItemQualityDataPtr getItemQualityDataWithId(int quality) const;

 private:
  std::map<int, ItemDataPtr> items_;
  std::map<int, ItemQualityDataPtr> qualities_;
};

}  // namespace mj
