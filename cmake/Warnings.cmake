# Every target of the project builds with the same strict warnings. They are errors only
# when asked for (continuous integration asks), so that a compiler or build type we have not
# met yet still builds for a user, with its warnings shown.
option(DOMVALE_WERROR "Treat compiler warnings as errors" OFF)

add_library(domvale_warnings INTERFACE)
target_compile_options(domvale_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wformat=2 -Wimplicit-fallthrough $<$<BOOL:${DOMVALE_WERROR}>:-Werror>
  # GCC 12 at -O3 sees overlapping copies in the standard library's `"text" + std::string`
  # that cannot happen (a known false positive): still shown, never an error.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict>)
