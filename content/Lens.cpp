#include "content/Lens.h"

namespace content {

// Taller screens get a wider lens, so the whole plot stays in frame on every phone.
engine::Curve AspectToFieldOfView() {
    return engine::Curve({{1.33f, 50.0f, 0.0f, 8.0f},
                          {1.78f, 56.0f, 10.0f, 10.0f},
                          {2.17f, 60.0f, 9.0f, 9.0f},
                          {2.5f, 64.0f, 6.0f, 0.0f}});
}

}  // namespace content
