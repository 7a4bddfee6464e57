# The layers of the project (ARCHITECTURE.md, "Layers") and which layers each may use.
# Every library's folder falls in one layer; a library may link, and so include, only
# libraries of the layers it may use. A new top-level folder needs a line here.
set(DOMVALE_LAYERS services engine render sdk game content app tools checks)

# The device, the store, HTTP, the log, file reading and run-time library loading: what the
# SDK may stand on.
set(DOMVALE_LAYER_services_FOLDERS
    platform/log platform/files platform/dynamic platform/store platform/device platform/http)
set(DOMVALE_LAYER_services_USES services)

set(DOMVALE_LAYER_engine_FOLDERS platform/engine platform/vendors)
set(DOMVALE_LAYER_engine_USES services engine)

# Only the executable and the drawing tests see the window and OpenGL.
set(DOMVALE_LAYER_render_FOLDERS platform/render)
set(DOMVALE_LAYER_render_USES services engine render)

# The SDK builds apart from the game: never the engine's scene graph or game code.
set(DOMVALE_LAYER_sdk_FOLDERS sdk)
set(DOMVALE_LAYER_sdk_USES services sdk)

set(DOMVALE_LAYER_game_FOLDERS
    core construction input ui audio ads analytics notifications garden debug)
set(DOMVALE_LAYER_game_USES services engine sdk game)

# Libraries held to a few of the game's own libraries: the debug panel reaches the game
# only through the event bus and the persistent values (and the single-instance bases they
# stand on).
set(DOMVALE_GAME_LIBRARIES_ONLY_game_debug game_base game_singletons)

set(DOMVALE_LAYER_content_FOLDERS content)
set(DOMVALE_LAYER_content_USES services engine sdk game content)

set(DOMVALE_LAYER_app_FOLDERS app)
set(DOMVALE_LAYER_app_USES services engine render sdk game content app)

set(DOMVALE_LAYER_tools_FOLDERS tools)
set(DOMVALE_LAYER_tools_USES services sdk tools)

# Tests, benchmarks and fuzzers may reach any layer.
set(DOMVALE_LAYER_checks_FOLDERS tests bench fuzz)
set(DOMVALE_LAYER_checks_USES services engine render sdk game content app tools checks)
