#pragma once

namespace mj {

// Binds the rules engine's host interfaces to the application: its lines go to the application
// log (information family), its faults to the global error handler, its step tasks to the engine
// scheduler, its resources along the file search paths, and its values to the bridge's user-data
// folder and the local data. Binding again replaces the earlier binding.
class AppRulesHost {
 public:
  static void bind();
};

}  // namespace mj
