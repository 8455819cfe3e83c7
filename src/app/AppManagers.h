#pragma once

namespace mj {

class ManagerRegistry;

// Registers the factory of every manager built so far, so that managers reached by module path
// (the push-listener list) can be created, and binds the host through which the feature models
// reach the table engine and the robots. Each feature adds its manager here.
void registerManagerFactories(ManagerRegistry& registry);

}  // namespace mj
