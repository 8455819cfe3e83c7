#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Geometry.h"
#include "platform/base/Table.h"

namespace mj {

// A row of the quality table: the quality id, the frame colour of its items and the font colour of
// their names, each as six hexadecimal digits.
class ItemQualityData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ItemQualityData"; }
  const Schema& getSchema() const override { return schema(); }

  static std::shared_ptr<ItemQualityData> create(const pf::Table& table);

  int getId() const;
  const std::string& getColor() const { return text("color"); }
  void setColor(const std::string& color);
  const std::string& getFontColor() const { return text("fontColor"); }
  void setFontColor(const std::string& color);
  // The colour of the six digits, worked out once; none when the text is anything else.
  const std::optional<pf::Color3B>& getColorData() const;
  const std::optional<pf::Color3B>& getFontColorData() const;

  pf::Table toTable() const override;

 private:
  const std::string& text(const char* name) const { return textValue(getField(name)); }

  mutable std::optional<std::optional<pf::Color3B>> colorData_;
  mutable std::optional<std::optional<pf::Color3B>> fontColorData_;
};

using ItemQualityDataPtr = std::shared_ptr<ItemQualityData>;

}  // namespace mj
