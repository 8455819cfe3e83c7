#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// One table-chat message: its kind (kChat 0: a phrase or typed text, kFace 1: an animation), the
// phrase or face id, and the text or the animation's name. It travels as the JSON text of its
// table form.
class ChatData : public DataBase {
 public:
  static constexpr int kChat = 0;
  static constexpr int kFace = 1;

  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<ChatData> create(const pf::Table& table) { return DataBase::create<ChatData>(table); }
  // Chat from the network is data: a record only when its fields are a type of 0 or 1, a whole
  // tag id and a text or 0 content (absent fields take 0); anything else gives none.
  static std::shared_ptr<ChatData> decode(const pf::Table& table);
  // The same from the JSON text a chat travels as.
  static std::shared_ptr<ChatData> decodeText(const std::string& text);

  int getType() const { return type_; }
  void setType(int type) { type_ = type; }
  int getTagId() const { return tagId_; }
  void setTagId(int tagId) { tagId_ = tagId; }
  const pf::Table& getContent() const { return content_; }
  void setContent(pf::Table content) { content_ = std::move(content); }

 private:
  int type_ = 0;
  int tagId_ = 0;
  pf::Table content_ = 0;
};

using ChatDataPtr = std::shared_ptr<ChatData>;

}  // namespace mj
