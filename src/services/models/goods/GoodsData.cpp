#include "services/models/goods/GoodsData.h"

#include <cstdio>

namespace mj {

std::string GoodsData::getRichPriceString() const {
  char text[48];
  std::snprintf(text, sizeof text, "%g元", price_);
  return text;
}

}  // namespace mj
