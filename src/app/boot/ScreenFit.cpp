#include "app/boot/ScreenFit.h"

#include "app/boot/BootConfig.h"

namespace mj {

pf::ResolutionPolicy ScreenFit::policyForFrame(const pf::Size& frame) {
  // In double precision, so that a frame of exactly the design ratio is not counted as wider.
  const bool wide = frame.height > 0 && static_cast<double>(frame.width) / frame.height > kWideScreenRatio;
  return wide ? pf::ResolutionPolicy::FixedHeight : pf::ResolutionPolicy::FixedWidth;
}

void ScreenFit::apply(pf::Director& director) {
  director.setDesignSize(pf::Size(DESIGN_WIDTH, DESIGN_HEIGHT), policyForFrame(director.getFrameSize()));
}

double ScreenFit::uiScale(const pf::Director& director) {
  return director.getVisibleSize().width / DESIGN_WIDTH;
}

}  // namespace mj
