#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/ModelBase.h"
#include "services/models/item/AwardData.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

namespace mj {

// One system mail: its id, send time, the content as the server sent it (JSON text of title,
// message, icon, items and vipItems), the fields decoded from it, the award it carries and
// whether that award has been claimed.
class MessageData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "MessageData"; }
  const Schema& getSchema() const override { return schema(); }
  // None for a missing entry, and for one whose `content` is missing, empty or not JSON text
  // holding both `title` and `message`; the award is built from the decoded items.
  static std::shared_ptr<MessageData> create(const pf::Table& table);

  static constexpr std::int64_t kTimeoutSeconds = 604800;
  static constexpr const char* kDefaultIcon = "icon_new_default.png";

  // {id, timestamp, content, done}: the form the mail file stores; tostring gives it as JSON text.
  pf::Table toTable() const override;
  std::string tostring() const override { return tableText(); }
  // The send time as "%04d-%02d-%02d %02d:%02d" in the device's local time.
  std::string getTimeStr() const;
  // The icon's address; the default icon when the mail names none.
  std::string getIconUrl() const;
  // Seven days or more have passed since the mail was sent.
  bool isTimeout() const;

  int getId() const { return static_cast<int>(pf::TableReader::valueOr(getField("id"), 0LL)); }
  long long getTimestamp() const { return pf::TableReader::valueOr(getField("timestamp"), 0LL); }
  std::string getContent() const { return pf::TableReader::valueOr(getField("content"), ""); }
  std::string getTitle() const { return pf::TableReader::valueOr(getField("title"), ""); }
  std::string getMessage() const { return pf::TableReader::valueOr(getField("message"), ""); }
  std::string getIcon() const { return pf::TableReader::valueOr(getField("icon"), ""); }
  const pf::Table& getItems() const { return getField("items"); }
  const pf::Table& getVipItems() const { return getField("vipItems"); }
  // The award of the message's items, none without items.
  const AwardDataPtr& getAwardData() const { return award_; }
  // The award has been claimed.
  bool getIsDone() const { return getField("done").is_boolean() && getField("done").get<bool>(); }
  void setDone(bool done) { setField("done", done); }
  bool hasUnclaimedAward() const { return award_ && !getIsDone(); }

  // The text's height in the inbox's rich label and its short form (none when the whole text
  // fits), measured once by the first row that shows the message.
  const std::optional<float>& getTextHeight() const { return textHeight_; }
  const std::optional<std::string>& getSummary() const { return summary_; }
  void setTextMeasure(float fullHeight, std::optional<std::string> summary);
  // The first `count` characters of a marked-up text: tags count for nothing and are never cut,
  // and the tags left open are closed.
  static std::string cutSummary(const std::string& text, std::size_t count);

 private:
  AwardDataPtr award_;
  std::optional<float> textHeight_;
  std::optional<std::string> summary_;
};

using MessageDataPtr = std::shared_ptr<MessageData>;

}  // namespace mj
