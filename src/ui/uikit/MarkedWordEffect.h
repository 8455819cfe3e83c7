#pragma once
#include <optional>
#include <string>

#include "ui/uikit/RichLabel.h"
#include "platform/base/Table.h"
#include "platform/engine/Node.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

// A tip balloon pointing at its own position: a framed box beside that spot, the frame's pointer on
// the edge that touches it, holding a green message; or, in the middle form, a pulsing glow frame
// centred on it around a picture. It grows to its text (never shrinks), can move its pointer to
// the other end of its edge to stay on the screen, and fades and removes itself after showTime.
//
// Parameters (all optional): dir (Up), size ({200, 200}), trianglePos (Left for Up and Down, Down
// for Left and Right), msg (rich-label markup, ""), showTime (2), spriteName, faceActionTime (1.5).
// Made without dir, it draws nothing until setMsg, setMaxSize or setDir.
class MarkedWordEffect : public pf::Node {
 public:
  enum class Dir { Up = 1, Down = 2, Left = 3, Right = 4, Middle = 5 };
  enum class TrianglePos { Up = 1, Down = 2, Left = 3, Right = 4 };
  static constexpr float TriangleOffLen = 26;
  static constexpr float SideLen = 20;
  static constexpr float TriangleHeight = 5;
  static constexpr float kLeastSide = 50;
  static constexpr float kFadeTime = 0.5f;
  static constexpr const char* kFrameImage = "image/guide/zy_frame_01.png";
  static constexpr const char* kGlowImage1 = "image/guide/zy_ksks_grow_01.png";
  static constexpr const char* kGlowImage2 = "image/guide/zy_ksks_grow_02.png";
  static constexpr const char* kAtlas = "texture/table_public.plist";
  static constexpr const char* kPosError = "MarkedWordEffect dir or triangle pos error........";

  static std::shared_ptr<MarkedWordEffect> create(const pf::Table& params = pf::Table::object());
  explicit MarkedWordEffect(const pf::Table& params);

  MarkedWordEffect& setDir(std::optional<Dir> dir);
  MarkedWordEffect& setMaxSize(float width, float height);
  MarkedWordEffect& setMaxSize(const pf::Size& size) { return setMaxSize(size.width, size.height); }
  MarkedWordEffect& setShowTime(std::optional<float> seconds = std::nullopt);
  MarkedWordEffect& setTrianglePos(std::optional<TrianglePos> pos);
  MarkedWordEffect& setMsgSprite(std::optional<std::string> name = std::nullopt);
  MarkedWordEffect& setMsg(std::optional<std::string> msg = std::nullopt);
  MarkedWordEffect& setRootNodePosition(const pf::Vec2& offset = pf::Vec2());
  MarkedWordEffect& autoResetPosition();
  MarkedWordEffect& autoResetBgSize();

  Dir getDir() const { return dir_; }
  std::optional<TrianglePos> getTrianglePos() const { return trianglePos_; }
  const pf::Size& getBoxSize() const { return size_; }
  const pf::NodePtr& getBox() const { return box_; }
  const pf::Scale9SpritePtr& getFrame() const { return frame_; }
  const RichLabelPtr& getLabel() const { return label_; }
  const pf::SpritePtr& getPicture() const { return picture_; }

 private:
  bool isAcross() const { return dir_ == Dir::Up || dir_ == Dir::Down; }
  bool isSideways() const { return dir_ == Dir::Left || dir_ == Dir::Right; }
  void ensureBox();
  void addBgNode__();
  void addGlow(pf::Node& frame);
  pf::Vec2 boxOrigin() const;
  pf::Vec2 textShift() const;

  Dir dir_ = Dir::Up;
  pf::Size size_{200, 200};
  std::optional<TrianglePos> trianglePos_;
  std::string msg_;
  float showTime_ = 2;
  std::string spriteName_;
  float faceActionTime_ = 1.5f;
  pf::NodePtr box_;
  pf::Scale9SpritePtr frame_;
  RichLabelPtr label_;
  pf::SpritePtr picture_;
};

}  // namespace mj
