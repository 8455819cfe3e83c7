#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/DataBase.h"
#include "services/models/item/ItemData.h"

namespace mj {

// One goods the player can buy: what it costs (yuan, else diamonds), what one purchase gives and
// by which pay types it may be paid. Built from a row of the goods table; the catalogue hands the
// same record to every caller. Derived values are worked out on first use and kept; setting the
// item lines drops those made from them.
class GoodsData : public DataBase {
 public:
  GoodsData() = default;
  // A goods of that id and diamond price with every other field at its default.
  GoodsData(int id, long long diamond) : id_(id), diamond_(diamond) {}

  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  static std::shared_ptr<GoodsData> create(const pf::Table& row) { return DataBase::create<GoodsData>(row); }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  int getJfid() const { return jfid_; }
  void setJfid(int jfid) { jfid_ = jfid; }
  int getItemId() const { return itemId_; }
  void setItemId(int itemId) { itemId_ = itemId; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getDesc() const { return desc_; }
  void setDesc(std::string desc) { desc_ = std::move(desc); }
  const std::string& getGiftDesc() const { return giftDesc_; }
  void setGiftDesc(std::string desc) { giftDesc_ = std::move(desc); }
  const std::string& getStoreSubTitle() const { return storeSubTitle_; }
  void setStoreSubTitle(std::string text) { storeSubTitle_ = std::move(text); }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string icon) { icon_ = std::move(icon); }
  double getRmb() const { return rmb_; }
  void setRmb(double rmb) { rmb_ = rmb; }
  // The yuan price under the name the payment code reads it by.
  double getPrice() const { return rmb_; }
  void setPrice(double rmb) { rmb_ = rmb; }
  long long getDiamond() const { return diamond_; }
  void setDiamond(long long diamond) { diamond_ = diamond; }
  double getVoucher() const { return voucher_; }
  void setVoucher(double voucher) { voucher_ = voucher; }
  double getOldRmb() const { return oldRmb_; }
  void setOldRmb(double rmb) { oldRmb_ = rmb; }
  double getOldDiamond() const { return oldDiamond_; }
  void setOldDiamond(double diamond) { oldDiamond_ = diamond; }
  double getOldVoucher() const { return oldVoucher_; }
  void setOldVoucher(double voucher) { oldVoucher_ = voucher; }
  bool getIsNew() const { return isNew_; }
  void setIsNew(bool value) { isNew_ = value; }
  bool getIsHot() const { return isHot_; }
  void setIsHot(bool value) { isHot_ = value; }
  bool getIsDisableDiscount() const { return isDisableDiscount_; }
  void setIsDisableDiscount(bool value) { isDisableDiscount_ = value; }
  double getDiscount() const { return discount_; }
  void setDiscount(double discount) { discount_ = discount; }
  // The stored flag, and the pay manager letting the goods' billing point use SMS.
  bool getEnableSms() const;
  void setEnableSms(bool value) { enableSms_ = value; }
  bool getOnlySms() const { return onlySms_; }
  void setOnlySms(bool value) { onlySms_ = value; }
  const pf::Table& getItems() const { return items_; }
  void setItems(pf::Table items);
  const pf::Table& getVipItems() const { return vipItems_; }
  void setVipItems(pf::Table items);
  const std::string& getFirstGiftDesc() const { return firstGiftDesc_; }
  void setFirstGiftDesc(std::string desc) { firstGiftDesc_ = std::move(desc); }
  bool getIsAbstract() const { return isAbstract_; }
  void setIsAbstract(bool value) { isAbstract_ = value; }
  const std::string& getPriceRatioDesc() const { return priceRatioDesc_; }
  void setPriceRatioDesc(std::string text) { priceRatioDesc_ = std::move(text); }
  // Null when the row names no first-purchase lines.
  const pf::Table& getFirstItems() const { return firstItems_; }
  void setFirstItems(pf::Table items) { firstItems_ = std::move(items); }
  bool getIsPackage() const { return isPackage_; }
  void setIsPackage(bool value) { isPackage_ = value; }
  int getPlatform() const { return platform_; }
  void setPlatform(int platform) { platform_ = platform; }
  // The package kind the current offer of this goods runs under; 0 for an ordinary purchase.
  int getPackageId() const { return packageId_; }
  void setPackageId(int kind) { packageId_ = kind; }

  std::string getIconUrl() const;
  ItemDataPtr getItemConfig() const;
  // Yuan by the pay manager's format, else the diamond image and price, else "免费".
  std::string getRichPriceString(double scale = 0.5) const;
  const ItemDataArr& getItemDataArr() const;
  const ItemDataArr& getVipItemDataArr() const;
  const ItemDataArr& getGiftItemDataArr() const;
  // What one purchase gives of the currency; the VIP lines count only with the flag.
  long long getGainGoldCount(bool vip) const;
  long long getGainDiamondCount(bool vip) const;
  long long getGainBeanCount(bool vip) const;

  // SMS when the goods allows it, then (unless SMS only) the pay manager's other types; fixed at
  // first use.
  const std::vector<int>& getSupportPayTypeList() const;
  // Fixes the supported list beforehand (a goods offered with chosen pay types).
  void setSupportPayTypeList(std::vector<int> payTypes) { supportPayTypes_ = std::move(payTypes); }
  std::optional<int> getOnlySupportPayType() const;
  bool isSupportWithType(int payType) const;
  // The first usable type other than SMS, else SMS when usable, else none.
  std::optional<int> getDefaultPayType() const;
  std::vector<int> getBestPayTayList() const;
  std::vector<int> getNotRecommendPayTypeList() const;
  std::vector<int> getRecommendPayTypeList() const;
  // Every item line sells beans (true for no lines).
  bool isBean() const;

  pf::Table toTable() const { return {{"id", id_}, {"name", name_}}; }

 private:
  ItemDataArr itemRecords(const pf::Table& lines) const;
  long long gainOf(int itemId, bool vip, std::map<bool, long long>& cache) const;
  void dropItemCaches();

  int id_ = 0;
  int jfid_ = 0;
  int itemId_ = 0;
  std::string name_;
  std::string desc_;
  std::string giftDesc_;
  std::string storeSubTitle_;
  std::string icon_;
  double rmb_ = 0;
  long long diamond_ = 0;
  double voucher_ = 0;
  double oldRmb_ = 0;
  double oldDiamond_ = 0;
  double oldVoucher_ = 0;
  bool isNew_ = false;
  bool isHot_ = false;
  bool isDisableDiscount_ = false;
  double discount_ = 100;
  bool enableSms_ = false;
  bool onlySms_ = false;
  pf::Table items_ = pf::Table::array();
  pf::Table vipItems_;
  std::string firstGiftDesc_;
  bool isAbstract_ = false;
  std::string priceRatioDesc_;
  pf::Table firstItems_;
  bool isPackage_ = false;
  int platform_ = 0;
  int packageId_ = 0;

  mutable std::optional<std::string> iconUrl_;
  mutable ItemDataPtr itemConfig_;
  mutable std::optional<std::pair<double, std::string>> priceText_;  // scale, text
  mutable std::optional<ItemDataArr> itemDataArr_;
  mutable std::optional<ItemDataArr> vipItemDataArr_;
  mutable std::optional<ItemDataArr> giftItemDataArr_;
  mutable std::map<bool, long long> gainGold_, gainDiamond_, gainBean_;
  mutable std::optional<std::vector<int>> supportPayTypes_;
  mutable std::optional<std::optional<int>> onlySupportPayType_;
  mutable std::optional<std::optional<int>> defaultPayType_;
};

using GoodsDataPtr = std::shared_ptr<GoodsData>;

}  // namespace mj
