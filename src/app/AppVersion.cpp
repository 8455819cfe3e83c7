// Placeholder so the application library is never empty while subsystems land.
namespace mj { extern const int kAppLibraryMarker = 1; }
