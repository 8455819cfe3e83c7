#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "services/models/bag/CardBackgroundData.h"
#include "rules/mahjongLogic/CardData.h"
#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// One mahjong tile at the table: in a hand row, a discard area, a meld, or thrown by the animated
// hand. Its look follows the display state (a layout row), the tile, the card-back skin and a few
// flags (mask, grey, ready mark, win mark, lift). Images are made once and then switched by frame,
// and every setter given the current value returns before any work, so re-setting whole rows on a
// table reload costs next to nothing.
//
// The content node, anchored at the view's origin and as large as the view, carries the back image
// (z 0), the face (z 1) and the two marks (z 2); lifting and the draw drop move it, not the view.
class CardNode : public NodeBase {
 public:
  // One layout row: footprint and back image, face set and placement (px to the right, py
  // downwards from the footprint's centre), the ready mark's place and the win mark's place and turn.
  struct Config {
    int id = 0;
    int bgImage = 0;
    bool bgFlipX = false;
    float bgw = 0, bgh = 0;
    int image = 0;
    bool show = false;
    bool flipX = false;
    float px = 0, py = 0, sw = 1, sh = 1;
    float tingx = 0, tingy = 0;
    float hux = 0, huy = 0, hur = 0;
  };

  static constexpr const char* kFaceAtlas = "res/texture/majiang_num.plist";
  static constexpr const char* kBgAtlas = "res/texture/majiang_bg.plist";
  static constexpr const char* kTingFrame = "table_tingpai_tishi.png";
  static constexpr const char* kHuFrame = "table_jb_hupiao.png";

  // A view for the tile (or none) in the state `params.state` (none: 17, the own standing tile).
  template <class Self = CardNode>
  static std::shared_ptr<Self> create(const CardDataPtr& cardData = nullptr, const pf::Table& params = {}) {
    auto view = std::make_shared<Self>();
    view->ctor(cardData, params);
    return view;
  }
  CardNode() = default;

  // None: the current record of the bag.
  void setCardBackground(const std::optional<CardBackgroundData>& record = std::nullopt);
  void setConfigInfo(const Config* row);
  const Config* getConfigInfo() const { return config_; }
  void setCardBgData(const std::optional<CardBackgroundData>& record);
  const std::optional<CardBackgroundData>& getCardBgData() const { return cardBg_; }
  void updateCardBg();
  virtual void setCardData(const CardDataPtr& cardData);
  const CardDataPtr& getCardData() const { return cardData_; }
  void updateCard();
  void setLackType(std::optional<int> type);
  std::optional<int> getLackType() const { return lack_; }
  void updateLackType();
  bool isShowTingMark() const { return showTing_; }
  void setShowTingMark(bool flag);
  void updateTingMark();
  bool isShowHuMark() const { return showHu_; }
  void setShowHuMark(bool flag);
  void updateHuMark();
  void setCardParams(const pf::Table& params);
  void setCardState(int state);
  std::optional<int> getCardState() const { return state_; }
  bool isVisibleMask() const { return mask_; }
  void setVisibleMask(bool flag);
  void updateVisibleMask();
  bool isNumGray() const { return gray_; }
  void setNumGray(bool flag);
  void updateNumGray();
  std::uint8_t getOpacity() const { return opacity_.value_or(255); }
  void setOpacity(std::uint8_t value) override;
  bool isBounce() const { return bounce_; }
  void setBounce(bool flag, bool animate = false);
  bool isTouchWithWorldPoint(const pf::Vec2& point) const;
  void runFadeInAction();
  void runDrawAction();
  // The layout row of a display state; nullptr for an id without one.
  static const Config* getCardConfigWithState(int state);

  const pf::NodePtr& getContentNode() const { return content_; }
  const pf::SpritePtr& getBgSprite() const { return bg_; }
  const pf::SpritePtr& getCardSprite() const { return face_; }
  const pf::SpritePtr& getTingSprite() const { return ting_; }
  const pf::SpritePtr& getHuSprite() const { return hu_; }

 protected:
  void ctor(const CardDataPtr& cardData, const pf::Table& params);

 private:
  bool isLackCard() const;
  void applyGray(bool gray);
  // The face's share of the view's opacity: 155/255 of it while grey.
  std::uint8_t faceOpacity(bool gray) const;
  // Makes the image from the frame, or switches it (keeping the old frame when it is not loaded).
  static void showFrame(pf::SpritePtr& sprite, pf::Node& parent, const std::string& frameName, int z);
  static void removeImage(pf::SpritePtr& sprite);
  pf::Color3B maskColor() const;

  pf::NodePtr content_;
  pf::SpritePtr bg_, face_, ting_, hu_;
  CardDataPtr cardData_;
  std::optional<int> state_;
  const Config* config_ = nullptr;
  std::optional<CardBackgroundData> cardBg_;
  std::optional<int> lack_;
  bool showTing_ = false;
  bool showHu_ = false;
  bool mask_ = false;
  bool gray_ = false;
  bool bounce_ = false;
  std::optional<std::uint8_t> opacity_;
};

using CardNodePtr = std::shared_ptr<CardNode>;

}  // namespace mj
