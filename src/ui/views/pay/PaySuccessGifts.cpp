/*
 * Gathers the extras shown beside a single-item purchase and writes their counts and VIP badges as
 * text. The collecting step reads the award's lines, the VIP manager's levels and the goods' item
 * id, and passes award lines through the icon helper so that each can be drawn. Nothing is kept
 * between calls: the result depends on the arguments and on what the managers hold at that moment.
 */
#include "ui/views/pay/PaySuccessGifts.h"

#include <cmath>
#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/vip/VipManager.h"

namespace mj {

std::vector<PayGiftEntry> PaySuccessGifts::collect(const AwardData& award, const GoodsData& goods) {
  std::vector<PayGiftEntry> entries;
  for (const ItemDataPtr& line : award.getNormalItemDataArr()) {
    if (line && line->getIsFirstGift()) {
      entries.push_back({kFirstGiftFlag, std::nullopt, "", withCatalogueIcon(line),
                         static_cast<double>(line->getCount()), true});
    }
  }
  const auto vip = gMgr().getVipManager();
  const VipDataPtr current = vip ? vip->getCurrentVipData() : nullptr;
  if (!current) return entries;
  const VipDataPtr bonusLevel = vip->getAddGoldBeginLevelVipData(0);
  // Without a bonus level the threshold is 0, so a player at level 0 or above takes the VIP lines
  // branch.
  const int begin = bonusLevel ? bonusLevel->getLevel() : 0;
  if (begin <= vip->getCurrentVipLevel().value_or(0)) {
    const std::string badge = levelMarkup(vip->getOldLevel().value_or(0));
    for (const ItemDataPtr& line : award.getVipItemDataArr()) {
      if (!line) continue;
      entries.push_back({"", badge, current->getIcon(), withCatalogueIcon(line), static_cast<double>(line->getCount()), true});
    }
    return entries;
  }
  const int percent = bonusLevel ? bonusLevel->getShopGoldAddPer() : 0;
  if (percent > 0 && goods.getItemId() == ItemId::kGold) {
    ItemDataPtr gold = gMgr().getItemManager()->getItemConfigDataWithId(ItemId::kGold);
    // Works on a copy, because setId on the shared catalogue record would change it for its other
    // users.
    gold = gold ? std::make_shared<ItemData>(*gold) : std::make_shared<ItemData>();
    gold->setId(ItemId::kGold);
    const ItemDataArr normal = award.getNormalItemDataArr();
    const long long bought = normal.empty() || !normal.front() ? 0 : normal.front()->getCount();
    // Multiplying as double keeps fractions: 50 bought at 15 percent gives 7.5, not 7.
    entries.push_back({kVipBonusFlag, std::nullopt, "", gold, static_cast<double>(bought) * percent / 100, false});
  }
  return entries;
}

std::string PaySuccessGifts::countText(double count) {
  // Whole values go through an integer, since %g would write 1500000 as 1.5e+06.
  if (std::floor(count) == count) return std::to_string(static_cast<long long>(count));
  char text[32];
  std::snprintf(text, sizeof text, "%g", count);
  return text;
}

std::string PaySuccessGifts::levelMarkup(int level) {
  std::string markup;
  // Level 12 gives two tags, for digits 1 and 2. The clamp keeps a minus sign out of the digit
  // arithmetic.
  for (const char digit : std::to_string(std::max(level, 0))) {
    char frame[64];
    std::snprintf(frame, sizeof frame, kDigitFrame, digit - '0');
    markup += frame;
  }
  return markup;
}

ItemDataPtr PaySuccessGifts::withCatalogueIcon(const ItemDataPtr& line) {
  if (!line->getMiddleIcon().empty()) return line;
  const ItemDataPtr record = gMgr().getItemManager()->getItemConfigDataWithId(line->getId());
  if (!record) return line;
  // The copy takes everything but the count and first-gift flag from the catalogue, and leaves the
  // award's line untouched.
  auto copy = std::make_shared<ItemData>(*record);
  copy->setCount(line->getCount());
  copy->setIsFirstGift(line->getIsFirstGift());
  return copy;
}

}  // namespace mj
