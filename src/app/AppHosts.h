#pragma once
#include <functional>
#include <string>
#include <vector>

namespace mj {

// The host slots and readers through which the lower layers reach the layers above them, bound to
// the application's answers. A slot or reader left unbound answers with its defaults, which hides
// a feature without a word: start-up checks every one of them by name.
class AppHosts {
 public:
  struct Binding {
    std::string name;
    std::function<bool()> isBound;
  };

  // Binds every slot and reader. Creates no manager: the readers reach theirs on first use.
  static void bind();
  // Every slot and reader the client binds, by the name of its interface or its setter.
  static const std::vector<Binding>& getBindings();
};

}  // namespace mj
