#pragma once
#include <map>
#include <optional>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The hand skins and adornments by id, through which the hand views find a worn hand and its ring
// and tattoo. It sends no requests and listens to nothing but configuration updates.
class EquipManager : public ManagerBase {
 public:
  using ConfigDict = std::map<int, pf::Table>;

  // The hand-skin row {id, path} of the id, or the row of the default hand (id 1) for an id the
  // catalogue does not list and for none.
  const pf::Table* getHandConfig(std::optional<int> id);
  // The adornment row {id, name, type} of the id; nullptr for an id the catalogue does not list.
  const pf::Table* getAdornConfig(int id);
  // Built on first use; rows without an id are left out.
  const ConfigDict& getHandConfigDict();
  const ConfigDict& getAdornConfigDict();

  void initConfig() override;
  // Reads both tables again and builds the dictionaries anew.
  void reloadConfig() override;

 private:
  std::optional<ConfigDict> hands_;
  std::optional<ConfigDict> adorns_;
};

}  // namespace mj
