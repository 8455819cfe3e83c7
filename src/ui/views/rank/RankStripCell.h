#pragma once
#include <string>

#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/GridButtonCell.h"

namespace mj {

// A tab of a ranked page's strip (a ranked-match round, an arena season): its faces, its title, the
// arrow that joins it to the tab before, the prize mark at its top right, and the look of its state.
class RankStripCell : public GridButtonCell {
 public:
  static constexpr float kWidth = 198;
  static constexpr float kHeight = 80;

  // A state's colours: the title's, and the frames of the faces and of the arrow.
  struct Look {
    pf::Color4B text;
    const char* normal;
    const char* on;
    const char* arrow;
  };
  // The looks that both strips give a later tab and a running one.
  static const Look& laterLook();
  static const Look& runningLook();

  // By default touches also reach the strip, so a drag that starts on a tab scrolls it.
  explicit RankStripCell(const pf::Table& params = pf::Table{{"isSwallowTouches", false}});

  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const pf::SpritePtr& getArrow() const { return arrow_; }
  const pf::NodePtr& getAwardMark() const { return awardMark_; }
  const pf::SpritePtr& getNormalFace() const { return normal_; }
  const pf::SpritePtr& getSelectedFace() const { return selected_; }

 protected:
  // The faces, the title and the arrow in the look, the prize mark hidden over them.
  void initStrip(const Look& look);
  // The normal face shown, the pressed and the selected one hidden, at the cell's centre.
  void addFaces(const std::string& normal, const std::string& on);
  void addAwardMark();
  // The title, the arrow from the second tab on, the prize mark when the tab was awarded; a tab
  // without title or arrow shows only its mark.
  void showTab(const std::string& title, int position, bool awarded);
  void applyLook(const Look& look);

 private:
  pf::LabelPtr title_;
  pf::SpritePtr arrow_;
  pf::NodePtr awardMark_;
  pf::SpritePtr normal_;
  pf::SpritePtr on_;
  pf::SpritePtr selected_;
};

}  // namespace mj
