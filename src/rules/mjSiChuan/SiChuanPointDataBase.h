#pragma once
#include <memory>
#include <optional>

#include "rules/mahjongLogic/PointDataBase.h"

namespace mj {

struct SCPointRow;

// Base of the Sichuan patterns: its row comes from the Sichuan pattern table, and it adds the
// number of quads (gens) the pattern already includes. Made directly (without a pattern class)
// when a settlement turns stored pattern ids back into records.
class SiChuanPointDataBase : public PointDataBase {
 public:
  using SCConfigDict = std::vector<const SCPointRow*>;

  // The record of the id's row; none for an id without a row.
  static std::shared_ptr<SiChuanPointDataBase> create(int id);

  SiChuanPointDataBase() = default;
  explicit SiChuanPointDataBase(int id);
  explicit SiChuanPointDataBase(const SCPointRow* row);

  int getGen() const;
  void setGen(int gen) { gen_ = gen; }

  static const SCPointRow* getConfigWithId(int id);
  // Whether the groups and melds are there and each one's tile is a 2, 5 or 8.
  static bool allGroupsAre258(const MjData& data);
  // The Sichuan family's own id-to-row map, built on the first lookup.
  static const SCConfigDict& getConfigDict();

 private:
  const SCPointRow* scRow_ = nullptr;
  std::optional<int> gen_;
};

using SiChuanPointDataArr = std::vector<std::shared_ptr<SiChuanPointDataBase>>;

}  // namespace mj
