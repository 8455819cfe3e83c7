/*
 * Ties a card friend's table keys to its fields and keeps the head image state in step with the
 * icon name.
 */
#include "services/models/private/CardFriendData.h"

#include "services/utils/HeadImageFunctions.h"

namespace mj {

const DataSchema& CardFriendData::schema() {
  static const DataSchema s = DataSchema("CardFriendData")
      .add("uid", &CardFriendData::uid_)
      .add("online", &CardFriendData::online_)
      .add("status", &CardFriendData::status_)
      .add("icon", &CardFriendData::icon_)
      .add("nickname", &CardFriendData::nickname_)
      .add("vipLevel", &CardFriendData::vipLevel_)
      .add("vipPoint", &CardFriendData::vipPoint_)
      .add("gold", &CardFriendData::gold_)
      .add("sex", &CardFriendData::sex_)
      .add("title", &CardFriendData::title_)
      .add("city", &CardFriendData::city_);
  return s;
}

// Without the reset, addresses that head_ derived from the former icon could live on.
void CardFriendData::setIcon(std::string value) {
  icon_ = std::move(value);
  head_.resetIconUrls();
}

// The mj:: is needed: a plain iconIsImage would find this member, which takes no argument.
bool CardFriendData::iconIsImage() const { return mj::iconIsImage(icon_); }

}  // namespace mj
