#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/base/Table.h"

namespace mj {

// One row of the achievement table; the settle and player records show its name as a title.
class AchievementData {
 public:
  AchievementData(int id, std::string name) : id_(id), name_(std::move(name)) {}

  // An entry of the achievement answer: its id and name; none when the value is not a table.
  static std::shared_ptr<AchievementData> create(const pf::Table& table) {
    if (!table.is_object()) return nullptr;
    const auto id = table.find("id");
    const auto name = table.find("name");
    return std::make_shared<AchievementData>(id != table.end() && id->is_number() ? id->get<int>() : 0,
                                             name != table.end() && name->is_string() ? name->get<std::string>() : "");
  }

  int getId() const { return id_; }
  const std::string& getName() const { return name_; }

 private:
  int id_ = 0;
  std::string name_;
};

}  // namespace mj
