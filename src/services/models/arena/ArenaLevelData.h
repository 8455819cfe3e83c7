#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// One arena level: its number, its range of points (maxPoint -1: no upper bound), its title and
// images, and the player's current points, copied into every record when they change.
class ArenaLevelData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ArenaLevelData"; }
  const Schema& getSchema() const override { return schema(); }
  pf::Table toTable() const override;
  // A record with defaults for a table that lacks the fields; none when the value is not a table.
  static std::shared_ptr<ArenaLevelData> create(const pf::Table& table);

  int getLevel() const { return intOf("level"); }
  void setLevel(int level) { setField("level", level); }
  long long getPoint() const { return numberOf("point"); }
  void setPoint(long long point) { setField("point", point); }
  long long getMinPoint() const { return numberOf("minPoint"); }
  void setMinPoint(long long point) { setField("minPoint", point); }
  long long getMaxPoint() const { return numberOf("maxPoint"); }
  void setMaxPoint(long long point) { setField("maxPoint", point); }
  std::string getTitle() const { return textOf("title"); }
  void setTitle(const std::string& title) { setField("title", title); }
  std::string getIcon() const { return textOf("icon"); }
  void setIcon(const std::string& name) { setField("icon", name); }
  std::string getSmallIcon() const { return textOf("smallIcon"); }
  void setSmallIcon(const std::string& name) { setField("smallIcon", name); }
  std::string getTitleFrame() const { return textOf("titleFrame"); }
  void setTitleFrame(const std::string& name) { setField("titleFrame", name); }
  std::string getHeadFrame() const { return textOf("headFrame"); }
  void setHeadFrame(const std::string& name) { setField("headFrame", name); }

  // The player's points reach this level.
  bool isAchieve() const { return getPoint() >= getMinPoint(); }
  // Whether the points fall in this level's range.
  bool holds(long long points) const;

 private:
  int intOf(const char* name) const { return static_cast<int>(numberOf(name)); }
  long long numberOf(const char* name) const { return pf::TableReader::valueOr(getField(name), 0LL); }
  std::string textOf(const char* name) const { return pf::TableReader::valueOr(getField(name), std::string()); }
};

using ArenaLevelDataPtr = std::shared_ptr<ArenaLevelData>;

}  // namespace mj
