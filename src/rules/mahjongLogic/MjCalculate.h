#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mj {

class MjData;
class PointDataBase;

using PointDataList = std::vector<std::shared_ptr<PointDataBase>>;

// Finds the patterns a winning-hand record earns. Holds no state; each rule family derives one.
class MjCalculate {
 public:
  virtual ~MjCalculate() = default;

  // A new pattern object of the family's pattern class of that name, or none.
  virtual std::shared_ptr<PointDataBase> getPointDataWithName(const std::string& className) const;
  // A new pattern object for that id, or none.
  virtual std::shared_ptr<PointDataBase> getPointDataWithId(int id) const;
  // The patterns the record earns, or none.
  virtual std::optional<PointDataList> calulate(const MjData* data) const;
  // The total points of a list.
  virtual int calulateAllPoint(const PointDataList* list) const;

  // The ids of the patterns in list order, repeats kept; what a win record stores as its points.
  static std::vector<int> getAllPointId(const PointDataList* list);
};

}  // namespace mj
