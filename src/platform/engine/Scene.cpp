/*
 * Takes the content size once, in the constructor, from the Director's win size.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"

namespace pf {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() { setContentSize(Director::getInstance().getWinSize()); }

}  // namespace pf
