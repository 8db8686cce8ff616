# Libraries of the web build (Emscripten). GLES 3 (WebGL 2), OpenAL (Web Audio) and the file systems
# come with Emscripten and are linked by the page's target; the rest is set up here.

# Bullet's three libraries, built once for WebAssembly from Debian's source package by scripts/web.sh.
set(HUCK_WEB_BULLET "${CMAKE_SOURCE_DIR}/build/web/bullet" CACHE PATH
  "Bullet built for WebAssembly: include/ and lib/ (scripts/web.sh makes it)")
if(NOT EXISTS "${HUCK_WEB_BULLET}/lib/libBulletDynamics.a")
  message(FATAL_ERROR "No Bullet for WebAssembly in ${HUCK_WEB_BULLET}: scripts/web.sh builds it")
endif()
set(BULLET_INCLUDE_DIRS "${HUCK_WEB_BULLET}/include")
set(BULLET_LIBRARIES "${HUCK_WEB_BULLET}/lib/libBulletDynamics.a" "${HUCK_WEB_BULLET}/lib/libBulletCollision.a"
  "${HUCK_WEB_BULLET}/lib/libLinearMath.a")

# The header-only libraries from the system, through a folder holding only them: the system's own
# include folder would bring the desktop's C library headers along.
set(HUCK_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${HUCK_WEB_HEADERS}")
foreach(entry nlohmann glm stb/stb_truetype.h stb/stb_image_write.h)
  get_filename_component(name "${entry}" NAME)
  if(NOT EXISTS "/usr/include/${entry}")
    message(FATAL_ERROR "/usr/include/${entry} is missing (scripts/web.sh installs its package)")
  endif()
  file(CREATE_LINK "/usr/include/${entry}" "${HUCK_WEB_HEADERS}/${name}" SYMBOLIC)
endforeach()

add_library(huck_web_headers INTERFACE)
# Emscripten's libc++ has coroutines only under std::experimental: the shim brings them into std.
target_include_directories(huck_web_headers SYSTEM INTERFACE
  "${CMAKE_SOURCE_DIR}/src/engine/platform/web/shim" "${HUCK_WEB_HEADERS}")
# The JSON reader reports bad content by throwing: exceptions are on (Emscripten turns them off).
target_compile_options(huck_web_headers INTERFACE -fexceptions -Wno-deprecated-experimental-coroutine)
target_link_options(huck_web_headers INTERFACE -fexceptions)

# The font is packed with the page at this place.
set(HUCK_FONT_FILE "/fonts/Roboto-Black.ttf" CACHE FILEPATH "The bold font's place in the page's files")
set(HUCK_WEB_FONT_SOURCE "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf" CACHE FILEPATH
  "The bold TrueType font packed with the page")
