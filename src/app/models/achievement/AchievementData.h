#pragma once
#include <string>
#include <utility>

namespace mj {

// One row of the achievement table; the settle and player records show its name as a title.
class AchievementData {
 public:
  AchievementData(int id, std::string name) : id_(id), name_(std::move(name)) {}

  int getId() const { return id_; }
  const std::string& getName() const { return name_; }

 private:
  int id_ = 0;
  std::string name_;
};

}  // namespace mj
