#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"
#include "services/models/user/HeadImage.h"
#include "platform/base/Table.h"

namespace mj {

// A card friend: a player met in private rooms, with the online state and activity the server
// reports (status is a CardFriendStatusConfig number). The head answers are the profile record's.
class CardFriendData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<CardFriendData> create(const pf::Table& table) {
    return DataBase::create<CardFriendData>(table);
  }

  int getUid() const { return uid_; }
  void setUid(int value) { uid_ = value; }
  bool getOnline() const { return online_; }
  void setOnline(bool value) { online_ = value; }
  int getStatus() const { return status_; }
  void setStatus(int value) { status_ = value; }
  // Empty when the server gave no head image name.
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string value);
  const std::string& getNickname() const { return nickname_; }
  void setNickname(std::string value) { nickname_ = std::move(value); }
  int getVipLevel() const { return vipLevel_; }
  void setVipLevel(int value) { vipLevel_ = value; }
  int getVipPoint() const { return vipPoint_; }
  void setVipPoint(int value) { vipPoint_ = value; }
  long long getGold() const { return gold_; }
  void setGold(long long value) { gold_ = value; }
  int getSex() const { return sex_; }
  void setSex(int value) { sex_ = value; }
  // The id of the title the player wears; 0 for none.
  int getTitle() const { return title_; }
  void setTitle(int value) { title_ = value; }
  const std::string& getCity() const { return city_; }
  void setCity(std::string value) { city_ = std::move(value); }

  // ---- head image ----
  std::string getIconUrl() const { return head_.getIconUrl(headOwner()); }
  std::string getSmallIconUrl() const { return head_.getSmallIconUrl(headOwner()); }
  bool iconIsImage() const;
  int getShenheStatus() const { return head_.getShenheStatus(headOwner()); }
  std::string getDefaultIconImage() const { return head_.getDefaultIconImage(headOwner()); }

 private:
  HeadImage::Owner headOwner() const { return {uid_, icon_, !icon_.empty(), sex_}; }

  int uid_ = 0;
  bool online_ = false;
  int status_ = 0;
  std::string icon_;
  std::string nickname_;
  int vipLevel_ = 0;
  int vipPoint_ = 0;
  long long gold_ = 0;
  int sex_ = 0;
  int title_ = 0;
  std::string city_;
  HeadImage head_;
};

using CardFriendDataPtr = std::shared_ptr<CardFriendData>;

}  // namespace mj
