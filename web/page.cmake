# The page, built with Emscripten (`cmake --preset wasm`): the core as a
# WebAssembly module, its data and glyph sets packed into scripts, and the
# page's own files, all in ${SORANE_WEB_PAGE_DIR}.

# --- what a native build makes for this one ------------------------------------
# The generators run on the build machine, so they come from a native build
# of this tree: the one named here (which its caller keeps built), or one
# this build configures and builds itself in host/.
set(SORANE_HOST_BUILD_DIR "" CACHE PATH
    "Native build of this tree whose generators, data files and sorane-cli the page uses (empty: build one in host/)")
# The generators core/CMakeLists.txt runs (a generator added there is added
# here too), and what else the page takes from that build:
# the data files tools/ makes, and sorane-cli, which the browser tests
# compare the page with.
set(host_tools text-tables-generate glyph-embed sok-encode)
set(host_targets ${host_tools} euc_table_data name_lexicon_data kanji_lexicon_data sorane-cli)
if(SORANE_HOST_BUILD_DIR)
  get_filename_component(host_dir ${SORANE_HOST_BUILD_DIR} ABSOLUTE)
else()
  set(host_dir ${CMAKE_BINARY_DIR}/host)
endif()
set(host_app_dir ${host_dir}/app)
set(SORANE_HOST_CLI ${host_app_dir}/sorane-cli)
set(host_files ${host_app_dir}/euc2uni.dll ${host_app_dir}/names.dat ${host_app_dir}/kanji_names.dat
               ${SORANE_HOST_CLI})
foreach(tool ${host_tools})
  list(APPEND host_files ${host_dir}/tools/${tool})
endforeach()

if(SORANE_HOST_BUILD_DIR)
  foreach(file ${host_files})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is missing: build ${host_dir} first (targets ${host_targets})")
    endif()
  endforeach()
  # Nothing to build: its caller keeps that build up to date.
  add_custom_target(host_build)
else()
  include(ExternalProject)
  list(TRANSFORM host_targets PREPEND "--target;" OUTPUT_VARIABLE host_target_args)
  # Its own generator and compiler: nothing of Emscripten's toolchain.
  ExternalProject_Add(host_build
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${host_dir}
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DSORANE_BUILD_TESTS=OFF -DSORANE_BUILD_BENCH=OFF
               -DSORANE_BUILD_WEB=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> ${host_target_args}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${host_files})
endif()

foreach(tool ${host_tools})
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_dir}/tools/${tool})
endforeach()

# --- the core ------------------------------------------------------------------
# Emscripten's linker runs its JavaScript tools under the machine's Node.js,
# which finds Debian's packages of them only through NODE_PATH.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
# The core reports its errors as exceptions, which the page shows.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The core as every build has it, over the generators above; the linker
# keeps only what the bindings reach (not the built-in glyph sets, say: the
# page loads its glyphs as it needs them). sok.dll is made here as in any
# build.
set(SORANE_APP_DIR ${CMAKE_BINARY_DIR}/app)
add_subdirectory(${CMAKE_SOURCE_DIR}/core ${CMAKE_BINARY_DIR}/core)
add_dependencies(sorane_core_basics host_build)
add_dependencies(sok_data host_build)

add_executable(sorane_web_module bindings.cpp)
target_link_libraries(sorane_web_module PRIVATE sorane_core)
# The page's own code is held to the strict warnings in every build. The
# core is held to them by the native builds' compiler; Emscripten's, another
# compiler, warns about it without stopping.
target_compile_options(sorane_web_module PRIVATE -Wconversion -Wsign-conversion -Wshadow -Werror)
target_link_options(sorane_web_module PRIVATE
  -lembind
  # One function, createSoraneCore(), that the page calls with the module's
  # bytes: the page loads them itself, since a page opened from disk may
  # not fetch a file.
  -sMODULARIZE=1 -sEXPORT_NAME=createSoraneCore -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0
  # Nothing evaluated from strings, so a strict content security policy
  # keeps working.
  -sDYNAMIC_EXECUTION=0)
set_target_properties(sorane_web_module PROPERTIES
  OUTPUT_NAME sorane-core SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/module)
set(module_dir ${CMAKE_CURRENT_BINARY_DIR}/module)

# --- the page folder -------------------------------------------------------------
set(SORANE_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(page_sources index.html page.css page.js data_scripts.js)
set(page_outputs)
foreach(file ${page_sources})
  add_custom_command(
    OUTPUT ${SORANE_WEB_PAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${SORANE_WEB_PAGE_DIR}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file}
    VERBATIM)
  list(APPEND page_outputs ${SORANE_WEB_PAGE_DIR}/${file})
endforeach()
# The program's icon, which keeps the browser from asking the server's top
# for one.
add_custom_command(
  OUTPUT ${SORANE_WEB_PAGE_DIR}/icon.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/icon/sorane-32.png
          ${SORANE_WEB_PAGE_DIR}/icon.png
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/icon/sorane-32.png
  VERBATIM)
list(APPEND page_outputs ${SORANE_WEB_PAGE_DIR}/icon.png)
add_custom_command(
  OUTPUT ${SORANE_WEB_PAGE_DIR}/sorane-core.js
  COMMAND ${CMAKE_COMMAND} -E copy ${module_dir}/sorane-core.js ${SORANE_WEB_PAGE_DIR}/sorane-core.js
  DEPENDS sorane_web_module
  VERBATIM)
list(APPEND page_outputs ${SORANE_WEB_PAGE_DIR}/sorane-core.js)

# Each data script carries files compressed, for the page to load on demand
# (data_scripts.js); pack_data.js writes them. DEPENDS names what makes the
# files, when the build does.
find_program(SORANE_NODE node REQUIRED)
function(sorane_data_script key)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FILES;DEPENDS")
  set(script ${SORANE_WEB_PAGE_DIR}/data/${key}.js)
  set(pairs)
  foreach(file ${arg_FILES})
    get_filename_component(name ${file} NAME)
    list(APPEND pairs ${name}=${file})
  endforeach()
  add_custom_command(
    OUTPUT ${script}
    COMMAND ${SORANE_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pack_data.js ${script} ${key} ${pairs}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pack_data.js ${arg_DEPENDS}
    COMMENT "Packing data/${key}.js"
    VERBATIM)
  set(page_outputs ${page_outputs} ${script} PARENT_SCOPE)
endfunction()

# The module's .wasm file comes with its .js file.
sorane_data_script(core FILES ${module_dir}/sorane-core.wasm DEPENDS sorane_web_module)
sorane_data_script(kana FILES ${SORANE_APP_DIR}/sok.dll ${host_app_dir}/euc2uni.dll
                   DEPENDS sok_data host_build ${SORANE_APP_DIR}/sok.dll ${host_app_dir}/euc2uni.dll)
# Data a name may need, loaded with the first name that does (page.js,
# kOnDemandData): the lexicon of the official spelling, and the lexicon of
# names in kanji.
sorane_data_script(lexicon FILES ${host_app_dir}/names.dat
                   DEPENDS host_build ${host_app_dir}/names.dat)
sorane_data_script(kanji FILES ${host_app_dir}/kanji_names.dat
                   DEPENDS host_build ${host_app_dir}/kanji_names.dat)
# The glyph sets, each loaded only on a screen that needs it.
set(glyph_dir ${CMAKE_SOURCE_DIR}/resources/glyphs)
file(GLOB glyphs_1x CONFIGURE_DEPENDS ${glyph_dir}/*.bmp)
file(GLOB glyphs_2x CONFIGURE_DEPENDS ${glyph_dir}/2x/*.bmp)
sorane_data_script(glyphs-1x FILES ${glyphs_1x} DEPENDS ${glyphs_1x})
sorane_data_script(glyphs-2x FILES ${glyphs_2x} DEPENDS ${glyphs_2x})

add_custom_target(web_page ALL DEPENDS ${page_outputs})

if(SORANE_BUILD_TESTS)
  set(SORANE_WEB_TEST_CLI ${SORANE_HOST_CLI})
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/web ${CMAKE_BINARY_DIR}/tests/web)
endif()
