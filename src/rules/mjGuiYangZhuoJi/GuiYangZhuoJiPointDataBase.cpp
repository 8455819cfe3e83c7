/*
 * Finds point-table rows by id through an index built on first use, and makes records from them.
 */
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

#include "rules/mjGuiYangZhuoJi/MjGYZJPointConfig.h"

namespace mj {

std::shared_ptr<GuiYangZhuoJiPointDataBase> GuiYangZhuoJiPointDataBase::create(int id) {
  const PointRow* row = getConfigWithId(id);
  return row ? std::make_shared<GuiYangZhuoJiPointDataBase>(row) : nullptr;
}

GuiYangZhuoJiPointDataBase::GuiYangZhuoJiPointDataBase(int id) : PointDataBase(getConfigWithId(id)) {}

const PointRow* GuiYangZhuoJiPointDataBase::getConfigWithId(int id) { return findRow(getConfigDict(), id); }

const PointDataBase::ConfigDict& GuiYangZhuoJiPointDataBase::getConfigDict() {
  static const ConfigDict dict = [] {
    ConfigDict made;
    for (const PointRow& row : MjGYZJPointConfig::getRows()) {
      // The id is the index, so it must not be negative; gaps stay null.
      if (static_cast<std::size_t>(row.id) >= made.size()) made.resize(row.id + 1, nullptr);
      // The first row of a repeated id wins. The pointers stay valid because the row list is
      // static and never changes after it is built.
      if (!made[row.id]) made[row.id] = &row;
    }
    return made;
  }();
  return dict;
}

}  // namespace mj
