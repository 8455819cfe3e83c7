#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/store/StoreData.h"
#include "services/models/store/StoreTabData.h"
#include "services/network/SocketClient.h"

namespace mj {

class RequestBase;

// What the store screen shows: its tabs, the item tab's sub-tabs and the goods of each, from the
// three store tables; and the purchase of goods priced in diamonds on the game server. Goods priced
// in yuan go to the payment flow instead. A purchase changes no balance here: the player's items
// change only by the items push that follows the answer.
class StoreManager : public ManagerBase {
 public:
  static constexpr const char* kTestShowAllGoodsKey = "testShowAllGoods";
  static constexpr const char* kUnreadEvent = "kDidUpdateStoreIsHasUnread";
  static constexpr const char* kBuyGoodsEvent = "responseBuyGoods";

  using TabArr = std::vector<StoreTabDataPtr>;
  using StoreDataArr = std::vector<StoreDataPtr>;
  using GoodsArr = std::vector<std::shared_ptr<GoodsData>>;

  void initConfig() override;
  // Reads the three tables again; the kept goods lists go too, so a changed catalogue shows.
  void reloadConfig() override;
  void didUpdateConfig(const std::string& configName) override;

  // The visible tabs in display order: outside review mode hot, gold, diamonds and items; in review
  // mode gold, diamonds, beans, packages and items; a developer build with "testShowAllGoods" set
  // shows all six.
  const TabArr& getTabDataArr();
  const TabArr& getSubTabDataArr();
  const StoreDataArr& getStoreDataConfigArr();
  StoreDataArr getStoreDataArrWithTid(std::optional<int> tabId);
  StoreDataArr getStoreDataArrWithSubTid(std::optional<int> subTabId);
  // The goods of a tab (sub-tab) in order, without those the catalogue does not sell; made once.
  const GoodsArr& getGoodsDataArrWithTid(std::optional<int> tabId);
  const GoodsArr& getGoodsDataArrWithSubTid(std::optional<int> subTabId);

  // Buys the goods with diamonds; false with "参数错误" when an argument is missing, or the socket's
  // own refusal. The answer is announced as "responseBuyGoods" {data, code, goodsId}.
  virtual SendResult requestBuyGoods(std::optional<std::int64_t> uid, std::optional<int> goodsId);
  void responseBuyGoods(const RequestBase& answer, int goodsId);

  // The online switch for the goods views' extra lines (sub-title, price ratio, gift lines).
  virtual bool goodsOtherInfoOpen();
  virtual bool getIsHasUnread();
  void setIsHasUnread(bool unread);

 private:
  void ensureBuilt();
  static StoreDataArr sortedBySeq(StoreDataArr rows);
  GoodsArr goodsOf(const StoreDataArr& rows) const;

  bool built_ = false;
  StoreDataArr storeDataArr_;
  TabArr tabDataArr_;
  TabArr subTabDataArr_;
  std::map<int, GoodsArr> tabGoods_;
  std::map<int, GoodsArr> subTabGoods_;
  bool isHasUnread_ = false;
};

}  // namespace mj
