#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// One tab of the activity centre, built-in or from the server's list: its place while it has
// something to claim (`seq`) and while it has not (`reverseSeq`), its texts, count and red point,
// and the template package that draws a server activity. `currentSeq` is the place in the sorted
// list, `seq` when built and moved by the tab rules; `hideLooked` is the lucky-pack tab's note that
// its red point only advertises purchases left today.
class ActivityData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ActivityData"; }
  const Schema& getSchema() const override { return schema(); }
  std::string tostring() const override { return std::to_string(getTId()) + " " + getName(); }
  // None when the value is not a table.
  static std::shared_ptr<ActivityData> create(const pf::Table& table);

  int getTId() const { return id_; }
  int getId() const { return id_; }
  int getSeq() const { return number("seq"); }
  void setSeq(int seq) { setField("seq", seq); }
  int getReverseSeq() const { return number("reverseSeq"); }
  void setReverseSeq(int seq) { setField("reverseSeq", seq); }
  int getCurrentSeq() const { return currentSeq_; }
  void setCurrentSeq(int seq) { currentSeq_ = seq; }
  std::string getName() const { return text("name"); }
  void setName(const std::string& name) { setField("name", name); }
  std::string getTitle() const { return getName(); }
  void setTitle(const std::string& name) { setName(name); }
  std::string getIcon() const { return text("icon"); }
  void setIcon(const std::string& icon) { setField("icon", icon); }
  std::string getIconUrl();
  std::string getUrl() const { return text("enterUrl"); }
  void setUrl(const std::string& url) { setField("enterUrl", url); }
  std::string getTimeStr() const { return text("timeStr"); }
  void setTimeStr(const std::string& time) { setField("timeStr", time); }
  std::string getDetail() const { return text("detail"); }
  void setDetail(const std::string& detail) { setField("detail", detail); }
  std::string getButtonTitle() const { return text("btnTitle"); }
  void setButtonTitle(const std::string& title) { setField("btnTitle", title); }
  std::string getTabName() const { return text("tabName"); }
  void setTabName(const std::string& name) { setField("tabName", name); }
  std::string getTabIcon() const { return text("tabIcon"); }
  void setTabIcon(const std::string& icon) { setField("tabIcon", icon); }
  long long getCount() const { return count_; }
  void setCount(long long count) { count_ = count; }
  bool getHasRedPoint() const { return hasRedPoint_; }
  void setHasRedPoint(bool on) { hasRedPoint_ = on; }
  long long getRedPointNum() const { return redPointNum_; }
  void setRedPointNum(long long count) { redPointNum_ = count; }
  int getTplId() const { return number("tplId"); }
  void setTplId(int tplId) { setField("tplId", tplId); }
  int getTplVer() const { return number("tplVer"); }
  void setTplVer(int ver) { setField("tplVer", ver); }
  long long getBeginTime() const { return pf::TableReader::valueOr(getField("beginTime"), 0LL); }
  void setBeginTime(long long time) { setField("beginTime", time); }
  long long getEndTime() const { return pf::TableReader::valueOr(getField("endTime"), 0LL); }
  void setEndTime(long long time) { setField("endTime", time); }
  bool getIsNeedRedPoint() const { return isNeedRedPoint_; }
  void setIsNeedRedPoint(bool need) { isNeedRedPoint_ = need; }
  bool getIsNeedPlay() const { return flag("isNeedPlay"); }
  void setIsNeedPlay(bool need) { setField("isNeedPlay", need); }
  bool getIsNeedBubble() const { return flag("isNeedBubble"); }
  void setIsNeedBubble(bool need) { setField("isNeedBubble", need); }
  bool getHasBubble() const { return hasBubble_; }
  void setHasBubble(bool on) { hasBubble_ = on; }
  bool getIsNeedPay() const { return flag("isNeedPay"); }
  void setIsNeedPay(bool need) { setField("isNeedPay", need); }
  bool getHideLooked() const { return hideLooked_; }
  // The page class the details screen shows instead of a downloaded template; empty for none.
  std::string getContextFileName() const { return text("contextFileName"); }
  void setContextFileName(const std::string& name) { setField("contextFileName", name); }
  void setHideLooked(bool hide) { hideLooked_ = hide; }
  // The record with its changing fields, for the pages and the bus.
  pf::Table toTable() const override;

 private:
  int number(const char* key) const { return static_cast<int>(pf::TableReader::valueOr(getField(key), 0LL)); }
  std::string text(const char* key) const { return pf::TableReader::valueOr(getField(key), ""); }
  bool flag(const char* key) const { return getField(key) == true; }

  // The fields the list rules rewrite on every build are kept unboxed.
  int id_ = 0;
  int currentSeq_ = 0;
  long long count_ = 0;
  long long redPointNum_ = 0;
  bool hasRedPoint_ = false;
  bool isNeedRedPoint_ = false;
  bool hasBubble_ = false;
  bool hideLooked_ = false;
  std::optional<std::string> iconUrl_;
};

using ActivityDataPtr = std::shared_ptr<ActivityData>;

}  // namespace mj
