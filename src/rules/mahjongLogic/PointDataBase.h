#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjPointConfig.h"
#include "platform/base/Table.h"

namespace mj {

class MjData;

// One scoring pattern: its row of the scoring table and the test whether a won hand earns it.
// The fields read through to the table row (which lives as long as the program), so making the
// ninety candidates of a scoring costs no copying; a setter keeps its own value.
class PointDataBase {
 public:
  // Rows by pattern id (ids are small: the map is an array; ids without a row hold none).
  using ConfigDict = std::vector<const PointRow*>;

  // The pattern record of that id made from its row; none when the table has no such row.
  static std::shared_ptr<PointDataBase> create(int id);

  PointDataBase() = default;
  explicit PointDataBase(int id);
  explicit PointDataBase(const PointRow* row);
  virtual ~PointDataBase() = default;

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  const std::string& getName() const;
  void setName(const std::string& name) { name_ = name; }
  int getPoint() const { return point_.value_or(0); }
  void setPoint(int point) { point_ = point; }
  const std::string& getDesc() const;
  void setDesc(const std::string& desc) { desc_ = desc; }

  // The form in which a settle row stores its patterns: {id, name}.
  pf::Table toTable() const;
  // "%3d番 | %2d | %s" with points, id and name, for developer output.
  std::string tostring() const;

  // Whether the won hand earns this pattern; a pattern never changes the record.
  virtual bool isMatch(const MjData& data) const;

  static const PointRow* getConfigWithId(int id);
  static const ConfigDict& getConfigDict();

 protected:
  // The id-to-row map of the scoring table; the base and every family share one table.
  static ConfigDict buildConfigDict();
  static const PointRow* findRow(const ConfigDict& dict, int id);
  // Dumps a row without points under "BUG!"; the record is made all the same.
  static void reportRowWithoutPoint(const PointRow& row);

  const PointRow* row_ = nullptr;

 private:
  int id_ = 0;
  std::optional<int> point_;
  std::optional<std::string> name_;
  std::optional<std::string> desc_;
};

}  // namespace mj
