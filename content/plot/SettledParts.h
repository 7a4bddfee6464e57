#pragma once

#include <vector>

class BuildPhase;

namespace engine {
class GameObject;
}

namespace content {

// What a phase leaves as it stays for good once it is built (laid courses, a painted roof, a
// driven fence, set tiles): drawn merged from then on.
struct SettledParts {
    BuildPhase* phase = nullptr;
    std::vector<engine::GameObject*> parts{};
};

}  // namespace content
