#pragma once

namespace mj {

// Puts the first scene shells (login, authorization, home) into the scenes folder.
void registerShellScenes();

}  // namespace mj
