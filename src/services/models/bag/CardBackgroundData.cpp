#include "services/models/bag/CardBackgroundData.h"

namespace mj {

CardBackgroundData CardBackgroundData::fromTable(const pf::Table& row) {
  CardBackgroundData data;
  data.id_ = row.value("id", 0);
  data.plistPath_ = row.value("plistPath", std::string());
  data.frameName_ = row.value("frameName", std::string());
  return data;
}

std::string CardBackgroundData::frameNameFor(int bgImage) const {
  std::string name = frameName_.empty() ? "%d" : frameName_;
  const auto at = name.find("%d");
  if (at != std::string::npos) name.replace(at, 2, std::to_string(bgImage));
  return name;
}

}  // namespace mj
