#pragma once
#include <memory>
#include <string>

#include "ui/views/private/RoomSpriteNode.h"

namespace mj {

class SearchSpriteNode;
using SearchSpriteNodePtr = std::shared_ptr<SearchSpriteNode>;

// The private hall's room-search tile: the tile button and its hint, no room label.
class SearchSpriteNode : public RoomSpriteNode {
 public:
  static constexpr const char* kName = "SearchSpriteNode";
  static constexpr const char* kHint = "输入牌友房号 去牌友房间切磋";

  static SearchSpriteNodePtr create();
  SearchSpriteNode();

  std::string getSpriteName() const override;

 protected:
  void build() override;
  void reportClick() override;
};

}  // namespace mj
