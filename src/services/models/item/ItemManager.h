#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "services/models/item/ItemData.h"
#include "services/models/item/ItemQualityData.h"
#include "services/models/item/ItemTypeData.h"
#include "platform/base/Table.h"

namespace mj {

class GameState;

// The item catalogue: every item id with its row, and the item types and qualities. It starts from
// the built-in item table; newer rows from the server are kept in the item-table file and win over
// the built-in rows by version. An id the catalogue does not know asks the bag for the item table.
class ItemManager : public ManagerBase {
 public:
  using ItemDataDict = std::map<int, ItemDataPtr>;
  using ItemTypeDict = std::map<int, ItemTypeDataPtr>;
  using QualityDict = std::map<int, ItemQualityDataPtr>;

  ItemManager();
  ~ItemManager() override;

  // The catalogue's own entry (not a copy); none for an unknown id, which asks for the item table.
  virtual ItemDataPtr getItemConfigDataWithId(int id);
  ItemDataPtr getItemConfigDataWithID(int id) { return getItemConfigDataWithId(id); }
  ItemTypeDataPtr getItemTypeDataWithId(int type);
  virtual ItemQualityDataPtr getItemQualityDataWithId(int quality);

  // Each map is built on first use.
  const ItemTypeDict& getItemTypeDataArr();
  const QualityDict& getQualityDataArr();
  const ItemDataDict& getItemDataDict();
  void setItemTypeDataArr(ItemTypeDict types) { types_ = std::move(types); }
  void setQualityDataArr(QualityDict qualities) { qualities_ = std::move(qualities); }
  void setItemDataDict(ItemDataDict items) { items_ = std::move(items); }

  // The version of the held rows, sent with the item-table request; none while no row is held.
  std::optional<int> getItemConfigVer();
  // Merges the rows of an item-table answer: a newer ver replaces the held row of its id, a new id
  // is appended; saved 0.1 s later and the catalogue built again.
  void updateItemConfig(const pf::Table& rows);
  // The largest ver of the rows; 0 for none.
  static int getMaxVer(const pf::Table& rows);
  // The rows held in the item-table file, and its version (tests read them).
  const pf::Table& getItemConfigData() const { return *content_; }

  // Replaces the catalogue with entries made from these rows (rows without a numeric id are
  // skipped), with the slot fields set as for the built-in rows; every entry uses the fallback
  // address for a picture it names none of. Rows that carry a ver are held as if read from the
  // item-table file, the largest ver being the version. Test worlds and tools seed the catalogue
  // with it.
  void setItemConfig(const pf::Table& rows, const std::optional<std::string>& defaultIconUrl = std::nullopt);
  // Replaces the quality rows.
  void setItemQualityConfig(const pf::Table& rows);

  void initConfig() override;
  void reloadConfig() override;
  void didUpdateConfig(const std::string& configName) override;

 private:
  void openItemConfigFile();
  void chooseRows();
  void buildTypes();
  void buildQualities();
  void buildCatalogue();
  ItemDataPtr makeEntry(const pf::Table& row) const;
  void saveLater();

  std::shared_ptr<GameState> file_;
  std::shared_ptr<pf::Table> content_;
  std::optional<ItemTypeDict> types_;
  std::optional<QualityDict> qualities_;
  std::optional<ItemDataDict> items_;
};

}  // namespace mj
