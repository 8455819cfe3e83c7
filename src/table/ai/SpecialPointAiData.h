#pragma once
#include <memory>

#include "platform/base/Table.h"

namespace mj {

// One row of a special-hand threshold table: for a number of unseen tiles, the threshold in
// two-player halls, four-player national-standard halls, every other hall, and for an all-honours
// flush in two-player halls.
class SpecialPointAiData {
 public:
  static std::shared_ptr<SpecialPointAiData> create(const pf::Table& row);

  int getCount() const { return count_; }
  int getTwo() const { return two_; }
  int getFour() const { return four_; }
  int getSichuan() const { return sichuan_; }
  int getZiyise() const { return ziyise_; }
  void setCount(int v) { count_ = v; }
  void setTwo(int v) { two_ = v; }
  void setFour(int v) { four_ = v; }
  void setSichuan(int v) { sichuan_ = v; }
  void setZiyise(int v) { ziyise_ = v; }

  static bool isTwo(int hallId);
  static bool isFour(int hallId);
  // The column of the hall; the honours flag matters only in two-player halls.
  int getCountWithHallId(int hallId, bool isZi) const;

 private:
  int count_ = 0;
  int two_ = 0;
  int four_ = 0;
  int sichuan_ = 0;
  int ziyise_ = 0;
};

using SpecialPointAiDataPtr = std::shared_ptr<SpecialPointAiData>;

}  // namespace mj
