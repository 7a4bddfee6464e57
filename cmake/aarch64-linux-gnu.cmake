# Cross-builds for 64-bit Arm Linux (the processor of the phones the game is for) with
# Debian's cross compiler, against the arm64 libraries that multiarch installs beside the
# host's: headers under /usr/include, libraries and pkg-config files under
# /usr/lib/aarch64-linux-gnu. tools/test-arm64.sh installs all of it and runs the tests.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# pkg-config's arm64 personality reads the arm64 .pc files, never the host's.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# Test programs run under user-mode emulation; arm64's loader and libraries are where
# multiarch put them, so the emulator needs no separate root.
find_program(DOMVALE_ARM64_EMULATOR NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${DOMVALE_ARM64_EMULATOR}")
