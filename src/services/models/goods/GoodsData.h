#pragma once
#include <optional>
#include <string>
#include <vector>

namespace mj {

// A goods record of the store: its id, its price in diamonds (0 for goods paid in money), its money
// price, name and gift notes, whether it is an abstract charge, and the kind of offer it was shown in.
// The store's other fields come with the store.
class GoodsData {
 public:
  GoodsData(int id, long long diamond) : id_(id), diamond_(diamond) {}

  int getId() const { return id_; }
  long long getDiamond() const { return diamond_; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  double getPrice() const { return price_; }
  void setPrice(double price) { price_ = price; }
  const std::string& getGiftDesc() const { return giftDesc_; }
  void setGiftDesc(std::string desc) { giftDesc_ = std::move(desc); }
  const std::string& getFirstGiftDesc() const { return firstGiftDesc_; }
  void setFirstGiftDesc(std::string desc) { firstGiftDesc_ = std::move(desc); }
  bool getIsAbstract() const { return isAbstract_; }
  void setIsAbstract(bool abstract) { isAbstract_ = abstract; }
  std::optional<int> getPackageId() const { return packageId_; }
  void setPackageId(std::optional<int> kind) { packageId_ = kind; }
  // The pay types the goods accept (PayType numbers), possibly none.
  const std::vector<int>& getSupportPayTypeList() const { return supportPayTypeList_; }
  void setSupportPayTypeList(std::vector<int> payTypes) { supportPayTypeList_ = std::move(payTypes); }

  // The money price as rich-label markup ("6元").
  std::string getRichPriceString() const;

 private:
  int id_ = 0;
  long long diamond_ = 0;
  std::string name_;
  double price_ = 0;
  std::string giftDesc_;
  std::string firstGiftDesc_;
  bool isAbstract_ = false;
  std::optional<int> packageId_;
  std::vector<int> supportPayTypeList_;
};

}  // namespace mj
