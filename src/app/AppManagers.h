#pragma once

namespace mj {

class ManagerRegistry;

// Registers the factory of every manager of the client under its module path, so that the typed
// getters and the managers reached by path (the push-listener list) find the same class. Each
// feature adds its manager here.
void registerManagerFactories(ManagerRegistry& registry);

}  // namespace mj
