# The page for a native build: this tree configured once more with
# Emscripten's toolchain, in wasm/ of this build, over this build's
# generators, data files and sorane-cli, so that the Debian package ships
# the page and the browser tests (tests/web/) run against it.
include(ExternalProject)

set(SORANE_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    CACHE FILEPATH "Emscripten's CMake toolchain file (Debian's emscripten)")
if(NOT EXISTS ${SORANE_EMSCRIPTEN_TOOLCHAIN})
  message(FATAL_ERROR "${SORANE_EMSCRIPTEN_TOOLCHAIN} not found: install emscripten "
                      "(tools/install-deps.sh), or configure with -DSORANE_BUILD_WEB=OFF")
endif()

set(wasm_dir ${CMAKE_BINARY_DIR}/wasm)
ExternalProject_Add(web_page
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${wasm_dir}
  CMAKE_GENERATOR Ninja
  # The core's strict warnings are this build's to fail on, from the native
  # compiler (page.cmake holds the page's own code to them either way).
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${SORANE_EMSCRIPTEN_TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
             -DSORANE_HOST_BUILD_DIR=${CMAKE_BINARY_DIR} -DSORANE_BUILD_TESTS=OFF
             -DSORANE_STRICT_WARNINGS=OFF
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  # What page.cmake takes from this build.
  DEPENDS text-tables-generate glyph-embed sok-encode euc_table_data name_lexicon_data
          kanji_lexicon_data sorane-cli)

# The finished page, for packaging/ and tests/web/.
set(SORANE_WEB_PAGE_DIR ${wasm_dir}/page PARENT_SCOPE)
