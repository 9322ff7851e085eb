// SimWindows' system information: fixed values the tests can set, and the regions windows were given.
#include "platform/sim/SimWindows.h"

namespace platform::sim {

void SimWindows::SetWindowRegion(WindowId w, int width, int height, int ellipseW, int ellipseH) {
    regions_[w] = WindowRegion{width, height, ellipseW, ellipseH};
    Log("SetWindowRegion " + ClassName(w) + " " + std::to_string(width) + " " + std::to_string(height) + " " +
        std::to_string(ellipseW) + " " + std::to_string(ellipseH));
}

std::optional<SimWindows::WindowRegion> SimWindows::RegionOf(WindowId w) const {
    auto it = regions_.find(w);
    if (it == regions_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform::sim
