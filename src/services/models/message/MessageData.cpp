/*
 * Turns a mail entry, whose `content` is itself JSON text, into a record with the decoded title,
 * message, icon and items as fields of their own. The raw content is kept beside them, so toTable
 * can store the short form and create can decode it again on loading. The rest serves display:
 * send time, icon address, age check and a summary cut that leaves the markup balanced.
 */
#include "services/models/message/MessageData.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/VKTime.h"
#include "platform/base/Json.h"

namespace mj {

const ModelBase::Schema& MessageData::schema() {
  static const Schema fields = {
      {"id", "number", 0},
      {"timestamp", "number", 0},
      {"content", "string", pf::Table()},
      {"title", "string", pf::Table()},
      {"message", "string", pf::Table()},
      {"icon", "string", pf::Table()},
      {"items", "table", pf::Table()},
      {"vipItems", "table", pf::Table()},
      {"done", "boolean", false},
  };
  return fields;
}

std::shared_ptr<MessageData> MessageData::create(const pf::Table& entry) {
  if (!entry.is_object()) return nullptr;
  const auto content = entry.find("content");
  if (content == entry.end() || !content->is_string() || content->get<std::string>().empty()) return nullptr;
  auto decoded = pf::readJson(content->get<std::string>());
  if (!decoded || !decoded.value().is_object()) return nullptr;
  const pf::Table& body = decoded.value();
  if (!body.contains("title") || !body.contains("message")) return nullptr;
  // A stored or received entry must name the mail and its time; anything else is damage.
  for (const char* key : {"id", "timestamp"}) {
    if (entry.contains(key) && !entry[key].is_number()) return nullptr;
  }
  pf::Table filled = entry;
  for (const char* key : {"title", "message", "icon", "items", "vipItems"}) {
    // Decoded values replace fields of the same name in the entry, while id, timestamp and done
    // come from the entry alone.
    if (body.contains(key)) filled[key] = body[key];
  }
  auto record = ModelBase::create<MessageData>(filled);
  // Built from `filled`, since the items sit inside the content text and are lifted out only by
  // the loop above.
  record->award_ = AwardData::create(filled);
  return record;
}

pf::Table MessageData::toTable() const {
  return {{"id", getId()}, {"timestamp", getTimestamp()}, {"content", getContent()}, {"done", getIsDone()}};
}

std::string MessageData::getTimeStr() const {
  const std::time_t sent = static_cast<std::time_t>(getTimestamp());
  std::tm local{};
  localtime_r(&sent, &local);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return text;
}

std::string MessageData::getIconUrl() const {
  const std::string icon = getIcon();
  return NetImageUrl(icon.empty() ? std::optional<std::string>(kDefaultIcon) : icon);
}

// The limit itself counts: a mail sent at 1000 is timed out from 605800 on.
bool MessageData::isTimeout() const { return VKTime::GetCurrentTime() - getTimestamp() >= kTimeoutSeconds; }

void MessageData::setTextMeasure(float fullHeight, std::optional<std::string> summary) {
  textHeight_ = fullHeight;
  summary_ = std::move(summary);
}

std::string MessageData::cutSummary(const std::string& text, std::size_t count) {
  std::string cut;
  std::size_t shown = 0;
  int openDivs = 0;
  std::size_t at = 0;
  while (at < text.size() && shown < count) {
    if (text[at] == '<') {
      // A tag is copied whole and counts for nothing; an unclosed one ends the summary.
      const std::size_t end = text.find('>', at);
      if (end == std::string::npos) break;
      const std::string tag = text.substr(at, end - at + 1);
      if (tag.rfind("</", 0) == 0) {
        // A stray closing tag must not push the count below zero, or a later open tag would go
        // unclosed.
        openDivs = std::max(0, openDivs - 1);
      } else if (tag.size() < 2 || tag[tag.size() - 2] != '/') {
        ++openDivs;
      }
      cut += tag;
      at = end + 1;
      continue;
    }
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte of a UTF-8 character tells its length, so 0xE9 takes three bytes. The
    // character is copied whole and counts once.
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    cut += text.substr(at, length);
    at += length;
    ++shown;
  }
  // Each tag still open is closed as a div: "<div>abcd</div>" cut at 2 gives "<div>ab</div>".
  for (; openDivs > 0; --openDivs) cut += "</div>";
  return cut;
}

}  // namespace mj
