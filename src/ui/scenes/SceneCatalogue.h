#pragma once

namespace mj {

// Puts every scene of the client into the scenes folder under its class name (the developer tools
// add their own).
void registerScenes();

}  // namespace mj
