# The layers of the project (docs/ARCHITECTURE.md, "Layers") and which layers each may use.
# Every library's folder falls in one layer (the longest folder listed wins; a library
# listed by name wins over its folder); a library may link, and so include, only libraries
# of the layers it may use. A new top-level folder needs a line here.
set(DOMVALE_LAYERS
    services engine render sdk
    game-base game-services game-session game-tools game-jobs
    content app tools checks)

# The device, the store, HTTP, the log, file reading, run-time library loading, the
# per-owner registry of one object per type and the precondition check: what the SDK may
# stand on.
set(DOMVALE_LAYER_services_FOLDERS
    platform/log platform/files platform/dynamic platform/store platform/device platform/http
    platform/registry platform/precondition)
set(DOMVALE_LAYER_services_USES services)

set(DOMVALE_LAYER_engine_FOLDERS platform/engine platform/vendors)
set(DOMVALE_LAYER_engine_USES services engine)

# Only the executable and the drawing tests see the window and OpenGL.
set(DOMVALE_LAYER_render_FOLDERS platform/render)
set(DOMVALE_LAYER_render_USES services engine render)

# The SDK builds apart from the game: never the engine's scene graph or game code.
set(DOMVALE_LAYER_sdk_FOLDERS sdk)
set(DOMVALE_LAYER_sdk_USES services sdk)

# The game, from the bottom up; each of its layers may use those below it.
# The event bus, the persistent values and the single-instance bases. game_base shares the
# core/ folder with the session, so it is placed by name.
set(DOMVALE_LAYER_game-base_FOLDERS core/events core/saves core/singletons)
set(DOMVALE_LAYER_game-base_LIBRARIES game_base game_singletons)
set(DOMVALE_LAYER_game-base_USES services engine sdk game-base)

# What a session calls on: analytics, ads, sound, reminders, the interface's panels, popups,
# progress displays and widgets, and the debug panel's readouts.
set(DOMVALE_LAYER_game-services_FOLDERS analytics ads audio notifications ui debug)
set(DOMVALE_LAYER_game-services_USES services engine sdk game-base game-services)

# The session and its levels, the build phases, the cameras and the tutorial's hints.
set(DOMVALE_LAYER_game-session_FOLDERS core ui/tutor)
set(DOMVALE_LAYER_game-session_USES services engine sdk game-base game-services game-session)

# What the jobs work with: the cursor, trigger grids and tool choice, and the job kit.
set(DOMVALE_LAYER_game-tools_FOLDERS input construction/kit)
set(DOMVALE_LAYER_game-tools_USES
    services engine sdk game-base game-services game-session game-tools)

# The hands-on jobs of a plot.
set(DOMVALE_LAYER_game-jobs_FOLDERS construction garden)
set(DOMVALE_LAYER_game-jobs_USES
    services engine sdk game-base game-services game-session game-tools game-jobs)

# Libraries held to a few of the game's own libraries: the debug panel reaches the game
# only through the event bus and the persistent values (and the single-instance bases they
# stand on).
set(DOMVALE_GAME_LIBRARIES_ONLY_game_debug game_base game_singletons)

set(DOMVALE_LAYER_content_FOLDERS content)
set(DOMVALE_LAYER_content_USES
    services engine sdk game-base game-services game-session game-tools game-jobs content)

set(DOMVALE_LAYER_app_FOLDERS app)
set(DOMVALE_LAYER_app_USES
    services engine render sdk game-base game-services game-session game-tools game-jobs
    content app)

set(DOMVALE_LAYER_tools_FOLDERS tools)
set(DOMVALE_LAYER_tools_USES services sdk tools)

# Tests, benchmarks and fuzzers may reach any layer.
set(DOMVALE_LAYER_checks_FOLDERS tests bench fuzz)
set(DOMVALE_LAYER_checks_USES ${DOMVALE_LAYERS})

# Folders whose files may still include each other round in a cycle (the layering check
# reads a header and the source of the same name as one unit, and fails on any other
# cycle). The engine's object model and the systems it owns reach each other both ways,
# and so do the tween runner and its handles; each is to be broken, then its folder
# leaves this list.
set(DOMVALE_INCLUDE_CYCLES_ALLOWED platform/engine)
