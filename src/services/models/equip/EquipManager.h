#pragma once
#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The equipment catalogues by id: hand skins and adornments. Only the two lookups the table's
// animated hand needs are built; the equipment requests come with the bag.
class EquipManager : public ManagerBase {
 public:
  // The hand-skin row {id, path} of the id, or the row of the default hand (id 1) for an id the
  // catalogue does not list.
  const pf::Table* getHandConfig(int id);
  // The adornment row {id, name, type} of the id; nullptr for an id the catalogue does not list.
  const pf::Table* getAdornConfig(int id);

  // Reads both catalogues again (a resource update replaced them).
  void reloadConfig() override;
};

}  // namespace mj
