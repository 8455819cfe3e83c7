#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"

namespace mj {

class ZhuoJiAlertLayer;

// What the chicken dialog tells its target. `ZhuoJiAnimateDidFinished` ends the sequence normally;
// `zhuoJiAlertLayerDidCloseEarly` comes when something else closed the dialog before that.
struct ZhuoJiAlertLayerTarget : public virtual ViewTarget {
  virtual void ZhuoJiAnimateDidFinished(ZhuoJiAlertLayer& dialog) = 0;
  virtual void zhuoJiAlertLayerDidCloseEarly(ZhuoJiAlertLayer& dialog) { (void)dialog; }
};

// The chicken catch after a win: empty for 2 s, then the flipped tile on a dim background, and
// 2.5 s later each seat's counted chicken tiles by that seat; 6 s after opening it finishes.
// The back key never closes it, so the end screens that wait for its finish always come.
class ZhuoJiAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kShowAnimDelay = 2;
  static constexpr float kFinishDelay = 4;
  static constexpr float kShowCardsDelay = 2.5f;
  static constexpr int kAnimZ = 1;
  static constexpr int kCardsZ = 2;
  static constexpr float kFlippedScale = 0.6f;
  static constexpr const char* kAnimFile = "res/ccs/app/anims/node_chicken_zj.csb";
  // The glows of the animation and of the seats' tiles; the settlement screen that follows loads it too.
  static constexpr const char* kAtlas = "anims/anims_chicken_zj.plist";
  static constexpr const char* kFaceFrame = "#majiang_1_%d%s.png";

  // One side's layout: first tile by count (index 1-4), step, back and face frames, glow.
  struct PointRow {
    std::vector<float> x, y;
    float disx = 0, disy = 0;
    std::string mjFrameName;
    float mjScale = 1;
    bool ismjBgFlipx = false;
    std::string mjNumFramName;
    float mjNumScale = 1;
    float mjNumDisx = 0, mjNumDisy = 0;
    bool ismjNumFlipx = false;
    std::string glowFrameName;
    bool isFlipX = false;
  };
  static const std::map<int, PointRow>& pointMap();

  // `params`: {"zhuoJiCard": flipped id, "zhuoJiArr": {direction: count}}.
  explicit ZhuoJiAlertLayer(const pf::Table& params);
  static std::shared_ptr<ZhuoJiAlertLayer> create(const pf::Table& params);

  // Face number (id mod 9, 0 read as 9) and suit word of a tile id.
  static std::pair<int, std::string> getNumAndIcon(int id);
  static std::string faceFrame(const std::string& pattern, int number, const std::string& word);
  // The chicken of a flipped tile: the next of its suit, a nine wrapping to the one.
  static int chickenOf(int flipped);

  void showZhuoJiAnim(int flipped, const std::map<int, int>& countsBySide);
  void finish();
  void hide(bool animated) override;

  const pf::NodePtr& getMjNode() const { return mjNode_; }
  const pf::NodePtr& getAnimNode() const { return animNode_; }
  bool getIsFinished() const { return finished_; }

 private:
  void initLayout(const pf::Table& params);
  void newMjNode(int side, int count, int number, const std::string& word);
  pf::NodePtr newMjCardNode(const PointRow& row, int number, const std::string& word, const pf::Size& size);

  pf::NodePtr mjNode_;
  pf::NodePtr animNode_;
  bool finished_ = false;
};

}  // namespace mj
