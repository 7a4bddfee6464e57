#pragma once

namespace UIExample {

// The example panels' ids.
enum class EnumExample { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7 };

}  // namespace UIExample
