#pragma once
#include <memory>

#include "rules/mahjongLogic/PointDataBase.h"

namespace mj {

// Base of the Guiyang patterns, reading its rows from the Guiyang point table. The settlement
// makes every chicken, kong, drawn-hand and combined-win record with create.
class GuiYangZhuoJiPointDataBase : public PointDataBase {
 public:
  // The record of that id's row; none for an id without a row.
  static std::shared_ptr<GuiYangZhuoJiPointDataBase> create(int id);

  GuiYangZhuoJiPointDataBase() = default;
  explicit GuiYangZhuoJiPointDataBase(int id);
  explicit GuiYangZhuoJiPointDataBase(const PointRow* row) : PointDataBase(row) {}

  static const PointRow* getConfigWithId(int id);
  // Id to row of the Guiyang table, built on the first lookup and kept.
  static const ConfigDict& getConfigDict();
};

}  // namespace mj
