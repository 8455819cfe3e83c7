#pragma once

namespace mj {

// Puts every scene of the client into the scenes folder under its class name.
void registerScenes();

}  // namespace mj
