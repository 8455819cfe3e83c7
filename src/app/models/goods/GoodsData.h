#pragma once

namespace mj {

// A goods record of the store: its id and its price in diamonds (0 for goods paid in money). The
// store's other fields come with the store.
class GoodsData {
 public:
  GoodsData(int id, long long diamond) : id_(id), diamond_(diamond) {}

  int getId() const { return id_; }
  long long getDiamond() const { return diamond_; }

 private:
  int id_ = 0;
  long long diamond_ = 0;
};

}  // namespace mj
