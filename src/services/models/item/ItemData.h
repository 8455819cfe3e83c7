#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/FieldValues.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"

namespace mj {

// One item. As a catalogue entry it carries every column of its item-table row; as a line of the
// bag, of an award or of an offer it carries only id and count (and the award marks), and views look
// the catalogue entry of its id up for everything else. A timed item (hasLastDate) counts days, and a
// red envelope counts fen. The slot, slot name, evaluation and buff text are never read from a row:
// the catalogue sets them when it builds its entries.
class ItemData : public ModelBase {
 public:
  static constexpr int kHongBaoType = 4;
  static constexpr int kHuafeiType = 73;
  static constexpr int kRealType = 100;
  // The picture shown for an item whose row names none.
  static constexpr const char* kDefaultIcon = "icon_item_default.png";

  static const Schema& schema();
  const char* getClassName() const override { return "ItemData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of a row or line; none when the value is not a table.
  static std::shared_ptr<ItemData> create(const pf::Table& table);

  int getId() const { return number("id"); }
  void setId(int id) { setField("id", id); }
  int getType() const { return number("type"); }
  void setType(int type) { setField("type", type); }
  const std::string& getName() const { return text("name"); }
  void setName(const std::string& name) { setField("name", name); }
  int getLevel() const { return number("level"); }
  void setLevel(int level) { setField("level", level); }
  int getQuality() const { return number("qa"); }
  void setQuality(int quality) { setField("qa", quality); }
  const std::string& getDetail() const { return text("detail"); }
  void setDetail(const std::string& detail) { setField("detail", detail); }
  const std::string& getIcon() const { return text("icon"); }
  void setIcon(const std::string& icon);
  const std::string& getMiddleIcon() const { return text("middleIcon"); }
  void setMiddleIcon(const std::string& icon);
  const std::string& getSmallIcon() const { return text("smallIcon"); }
  void setSmallIcon(const std::string& icon);
  const std::string& getSignIcon() const { return text("signIcon"); }
  void setSignIcon(const std::string& icon);
  bool getEnableSale() const { return flag("enableSale"); }
  void setEnableSale(bool enable) { setField("enableSale", enable); }
  bool getEnableHe() const { return flag("enableHe"); }
  void setEnableHe(bool enable) { setField("enableHe", enable); }
  bool getEnableEquip() const { return flag("enableEquip"); }
  void setEnableEquip(bool enable) { setField("enableEquip", enable); }
  bool getEnableUse() const { return flag("enableUse"); }
  void setEnableUse(bool enable) { setField("enableUse", enable); }
  long long getPrice() const { return wide("price"); }
  void setPrice(long long price) { setField("price", price); }
  bool getHasLastDate() const { return flag("hasLastDate"); }
  void setHasLastDate(bool timed) { setField("hasLastDate", timed); }
  long long getCount() const { return wide("count"); }
  void setCount(long long count) { setField("count", count); }
  bool getIsGift() const { return flag("isGift"); }
  void setIsGift(bool gift) { setField("isGift", gift); }
  bool getIsFirstGift() const { return flag("isFirstGift"); }
  void setIsFirstGift(bool gift) { setField("isFirstGift", gift); }
  std::optional<int> getVer() const;
  void setVer(int ver) { setField("ver", ver); }
  const std::string& getTitle() const { return text("title"); }
  void setTitle(const std::string& title) { setField("title", title); }

  // Set by the catalogue, never read from a row.
  std::optional<int> getPartId() const { return partId_; }
  void setPartId(std::optional<int> partId) {
    partId_ = partId;
    touch();
  }
  const std::string& getPartName() const { return partName_; }
  void setPartName(std::string name) {
    partName_ = std::move(name);
    touch();
  }
  int getEvaluation() const { return evaluation_; }
  void setEvaluation(int evaluation) {
    evaluation_ = evaluation;
    touch();
  }
  const std::optional<std::string>& getBuffInfo() const { return buffInfo_; }
  void setBuffInfo(std::optional<std::string> buff) {
    buffInfo_ = std::move(buff);
    touch();
  }

  // Image addresses of the icon names: an empty name gives the default icon (or the fallback
  // address given to setDefaultIconUrl), a name beginning with "http" is used as it is, any other
  // name is an icon of the resource server. Worked out once.
  const std::optional<std::string>& getIconUrl() const;
  const std::optional<std::string>& getMiddleIconUrl() const;
  const std::optional<std::string>& getSmallIconUrl() const;
  const std::optional<std::string>& getSignIconUrl() const;
  void setDefaultIconUrl(const std::optional<std::string>& url);

  // "0金豆" for the currencies by name, "VIP3天" for a timed item, "喇叭x2" for the rest.
  std::string getNameWithCount(long long count) const;
  bool isHuafei() const { return getType() == kHuafeiType; }
  bool isReal() const { return getType() == kRealType; }
  bool isHongBao() const { return getType() == kHongBaoType; }

  // The line form: id and count only.
  pf::Table toTable() const override { return pf::Table{{"id", getId()}, {"count", getCount()}}; }

 private:
  int number(const char* name) const { return intValue(getField(name)); }
  long long wide(const char* name) const { return wideValue(getField(name)); }
  bool flag(const char* name) const { return flagValue(getField(name)); }
  const std::string& text(const char* name) const { return textValue(getField(name)); }
  const std::optional<std::string>& address(const char* name, std::optional<std::string>& cached) const;
  void forgetAddresses();

  std::optional<int> partId_;
  std::string partName_;
  int evaluation_ = 0;
  std::optional<std::string> buffInfo_;
  std::optional<std::string> defaultIconUrl_;
  mutable std::optional<std::string> iconUrl_;
  mutable std::optional<std::string> middleIconUrl_;
  mutable std::optional<std::string> smallIconUrl_;
  mutable std::optional<std::string> signIconUrl_;
};

using ItemDataPtr = std::shared_ptr<ItemData>;
using ItemDataArr = std::vector<ItemDataPtr>;

}  // namespace mj
