#pragma once
#include <memory>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One reminder text: its id, title (empty for the daily reminders) and content.
class PushData {
 public:
  PushData() = default;
  PushData(int id, std::string title, std::string content)
      : id_(id), title_(std::move(title)), content_(std::move(content)) {}
  // A row of the reminders table; missing fields keep their defaults.
  static std::shared_ptr<PushData> create(const pf::Table& row);

  int getId() const { return id_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getContent() const { return content_; }

 private:
  int id_ = 0;
  std::string title_;
  std::string content_;
};

using PushDataPtr = std::shared_ptr<PushData>;

}  // namespace mj
