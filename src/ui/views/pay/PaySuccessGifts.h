#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "services/models/item/AwardData.h"
#include "services/models/item/ItemData.h"

namespace mj {

// One extra of a single-item purchase, beside the bought count: a flag picture or a VIP badge, the
// item (id, middle icon), its count, and whether it flies into the bought count.
struct PayGiftEntry {
  std::string flagImage;
  // The badge digits of the VIP level before the purchase, on the present VIP icon.
  std::optional<std::string> vipBadgeMarkup;
  std::string vipIcon;
  ItemDataPtr item;
  double count = 0;
  bool flies = false;
};

// The extras a single-item purchase shows, in order: its first-purchase lines; then, for a VIP
// player, either the order's VIP lines (at or above the first level with a store gold bonus) or the
// gold that level would have added to a gold purchase. Only the first two are shown.
class PaySuccessGifts {
 public:
  static constexpr std::size_t kShownEntries = 2;
  static constexpr const char* kFirstGiftFlag = "public_icon_scs.png";
  static constexpr const char* kVipBonusFlag = "public_icon_cwvip.png";
  static constexpr const char* kDigitFrame = "<img src='#vip_num_%d.png' scale=1.12 />";

  static std::vector<PayGiftEntry> collect(const AwardData& award, const GoodsData& goods);
  // Whole numbers without decimals, others with as few as they need.
  static std::string countText(double count);
  // The badge markup of a level: one digit picture per decimal digit.
  static std::string levelMarkup(int level);

 private:
  // The line with its middle icon from the item catalogue when the line has none.
  static ItemDataPtr withCatalogueIcon(const ItemDataPtr& line);
};

}  // namespace mj
