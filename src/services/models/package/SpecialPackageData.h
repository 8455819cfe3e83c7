/*
 * Declares a record that is filled from a config row: create hands the row to DataBase, and the
 * schema names the key for each stored field. The plain getters and setters work on those fields,
 * while the image address is derived on demand and is not part of the schema.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/DataBase.h"

namespace mj {

// The form of a catalogue package sold through the other pay types: the goods it stands beside
// (`id`), the alternative goods and the dialog's image and button titles.
class SpecialPackageData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  static std::shared_ptr<SpecialPackageData> create(const pf::Table& row) {
    return DataBase::create<SpecialPackageData>(row);
  }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  const std::string& getDescImage() const { return descImage_; }
  void setDescImage(std::string name) { descImage_ = std::move(name); }
  const std::string& getLeftButton() const { return leftButton_; }
  void setLeftButton(std::string title) { leftButton_ = std::move(title); }
  const std::string& getRightButton() const { return rightButton_; }
  void setRightButton(std::string title) { rightButton_ = std::move(title); }
  int getSpecialGoodsId() const { return specialGoodsId_; }
  void setSpecialGoodsId(int id) { specialGoodsId_ = id; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const std::string& getDescImageUrl() const;
  // Writes the id alone, so a record rebuilt from this table would lack its image, titles and
  // alternative goods.
  pf::Table toTable() const { return {{"id", id_}}; }

 private:
  int id_ = 0;
  std::string descImage_;
  std::string leftButton_;
  std::string rightButton_;
  int specialGoodsId_ = 0;
  std::string name_;
  // Mutable because the const getter fills it; empty means that the address has not been asked for
  // yet.
  mutable std::optional<std::string> descImageUrl_;
};

using SpecialPackageDataPtr = std::shared_ptr<SpecialPackageData>;

}  // namespace mj
