#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/engine/Action.h"

namespace pf {

class DelayTime : public ActionInterval {
 public:
  static std::shared_ptr<DelayTime> create(float duration);
};

// Runs its actions one after the other; the time left over when one ends goes to the next.
class Sequence : public ActionInterval {
 public:
  static std::shared_ptr<Sequence> create(std::vector<FiniteTimeActionPtr> actions);
  static std::shared_ptr<Sequence> create(std::initializer_list<FiniteTimeActionPtr> actions) {
    return create(std::vector<FiniteTimeActionPtr>(actions));
  }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  std::vector<FiniteTimeActionPtr> actions_;
  std::vector<double> starts_;
  std::size_t current_ = 0;     // first part not yet finished
  bool currentStarted_ = false;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static std::shared_ptr<Spawn> create(std::vector<FiniteTimeActionPtr> actions);
  static std::shared_ptr<Spawn> create(std::initializer_list<FiniteTimeActionPtr> actions) {
    return create(std::vector<FiniteTimeActionPtr>(actions));
  }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  std::vector<FiniteTimeActionPtr> actions_;
  std::vector<bool> finished_;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
 public:
  static std::shared_ptr<Repeat> create(const FiniteTimeActionPtr& action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  FiniteTimeActionPtr inner_;
  unsigned times_ = 1;
  unsigned finishedRuns_ = 0;
  bool innerRunning_ = false;
};

// Runs an action again and again until stopped; the time past one run's end starts the next.
class RepeatForever : public ActionInterval {
 public:
  static std::shared_ptr<RepeatForever> create(const ActionIntervalPtr& action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }

 private:
  ActionIntervalPtr inner_;
};

class MoveTo : public ActionInterval {
 public:
  static std::shared_ptr<MoveTo> create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 start_;
  Vec2 delta_;
  Vec2 end_;
  bool relative_ = false;
};

class MoveBy : public MoveTo {
 public:
  static std::shared_ptr<MoveBy> create(float duration, const Vec2& delta);
};

class ScaleTo : public ActionInterval {
 public:
  static std::shared_ptr<ScaleTo> create(float duration, float scale) { return create(duration, scale, scale); }
  static std::shared_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1, argX_ = 1, argY_ = 1;
  bool relative_ = false;
};

class ScaleBy : public ScaleTo {
 public:
  static std::shared_ptr<ScaleBy> create(float duration, float scale) { return create(duration, scale, scale); }
  static std::shared_ptr<ScaleBy> create(float duration, float scaleX, float scaleY);
};

// Turns the shorter way round to the given angle (degrees, clockwise).
class RotateTo : public ActionInterval {
 public:
  static std::shared_ptr<RotateTo> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float start_ = 0;
  float delta_ = 0;
  float arg_ = 0;
  bool relative_ = false;
};

class RotateBy : public RotateTo {
 public:
  static std::shared_ptr<RotateBy> create(float duration, float degrees);
};

class FadeTo : public ActionInterval {
 public:
  static std::shared_ptr<FadeTo> create(float duration, std::uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  std::uint8_t from_ = 255;
  std::uint8_t to_ = 255;
};

class FadeIn : public FadeTo {
 public:
  static std::shared_ptr<FadeIn> create(float duration);
};

class FadeOut : public FadeTo {
 public:
  static std::shared_ptr<FadeOut> create(float duration);
};

class TintTo : public ActionInterval {
 public:
  static std::shared_ptr<TintTo> create(float duration, const Color3B& color);
  static std::shared_ptr<TintTo> create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B(r, g, b));
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Color3B from_;
  int toR_ = 255, toG_ = 255, toB_ = 255;
  int dr_ = 0, dg_ = 0, db_ = 0;
  bool relative_ = false;
};

// Adds (or with negative values removes) colour; each channel stays within 0..255.
class TintBy : public TintTo {
 public:
  static std::shared_ptr<TintBy> create(float duration, int dr, int dg, int db);
};

// A cubic Bézier path from the current position through two control points to the end.
struct BezierConfig {
  Vec2 controlPoint1;
  Vec2 controlPoint2;
  Vec2 endPosition;
};

class BezierTo : public ActionInterval {
 public:
  static std::shared_ptr<BezierTo> create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  BezierConfig config_;
  BezierConfig path_;  // relative to start_
  Vec2 start_;
  bool relative_ = false;
};

// Control points and end are relative to the starting position.
class BezierBy : public BezierTo {
 public:
  static std::shared_ptr<BezierBy> create(float duration, const BezierConfig& config);
};

// A smooth path through every point in turn (Catmull-Rom, tension 0.5), the points taken as positions;
// each stretch between two points takes an equal share of the time. Ends on the last point.
class CatmullRomTo : public ActionInterval {
 public:
  static std::shared_ptr<CatmullRomTo> create(float duration, std::vector<Vec2> points);
  void update(float t) override;

 private:
  Vec2 pointAt(std::ptrdiff_t index) const;
  std::vector<Vec2> points_;
};

}  // namespace pf
