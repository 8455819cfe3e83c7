#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/engine/Director.h"
#include "platform/render/Image.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/Placeholders.h"
#include "support/Seams.h"
#include "support/TempDir.h"

namespace testsupport {

// The running scene (or the fade in progress) drawn as a screenshot draws it, with the keys of the
// stand-ins for missing pictures that the frame drew.
struct DrawnScreen {
  pf::Image image;
  std::set<std::string> placeholders;
  std::set<std::string> smearedStretches;
  std::set<std::string> seamedStretches;
};

inline DrawnScreen drawRunningScene() {
  pf::Director& director = pf::Director::getInstance();
  pf::Node* root = director.getTransition() ? static_cast<pf::Node*>(director.getTransition().get())
                                            : director.getRunningScene().get();
  const pf::Size frame = director.getFrameSize();
  auto renderer = pf::SdlRenderer::createOffscreen(static_cast<int>(std::lround(frame.width)),
                                                   static_cast<int>(std::lround(frame.height)));
  if (!root || !renderer) return {};
  pf::SceneRenderer::useDirectorViewport(*renderer);
  pf::SceneRenderer::drawFrame(*renderer, *root);
  const std::vector<std::string> smeared = stretchesPastTheirPicture(*root);
  const std::vector<std::string> seamed = seamedStretches(*root);
  return {renderer->readPixels(), renderer->placeholdersDrawn(), {smeared.begin(), smeared.end()}, {seamed.begin(), seamed.end()}};
}

// A screenshot into <test output>/<name>.png of a screen whose art is all in the package and drawn
// whole: each stand-in that the frame drew for a missing picture fails the test by name, and so does
// each stretched picture with a seam between its slices.
inline pf::Image screenshotWithAllArt(const std::string& name) {
  DrawnScreen drawn = drawRunningScene();
  drawn.image.savePng((testOutputDir() / (name + ".png")).string());
  for (const std::string& key : drawn.placeholders) ADD_FAILURE() << name << " drew a stand-in for the missing " << key;
  for (const std::string& key : drawn.smearedStretches) {
    ADD_FAILURE() << name << " stretched " << key << " with caps wider than the picture";
  }
  for (const std::string& key : drawn.seamedStretches) {
    ADD_FAILURE() << name << " shows a seam between the slices of the stretched " << key;
  }
  return drawn.image;
}

}  // namespace testsupport
