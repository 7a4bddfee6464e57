#include "app/HumanHands.h"

#include <glm/geometric.hpp>

namespace app {

glm::vec2 HumanHands::Aim(glm::vec2 at, float screenHeight) {
    const float sigma = kAimSigmaPixels * screenHeight / kReferenceHeight;
    const float dx = _spread(_random);
    const float dy = _spread(_random);
    return at + sigma * glm::vec2(dx, dy);
}

glm::vec2 HumanHands::Paced(glm::vec2 slide, float screenHeight, float deltaSeconds) {
    const float longest = LongestSlide(screenHeight, deltaSeconds);
    const float length = glm::length(slide);
    return length > longest ? slide * (longest / length) : slide;
}

}  // namespace app
