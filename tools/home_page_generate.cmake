# Builds the home page from resources/info.html: every Hangul sample there is
# a placeholder naming its input,
#
#   <span class="hangul" data-name="やまだ たろう"></span>
#   <span class="hangul" data-name="さとう たろう" data-spelling="official"></span>
#
# and becomes the picture sorane-cli draws of it (the main window's drawing),
# inlined as data: URIs, the picture at twice the size offered for screens of
# device pixel ratio 2. The page then shows its Hangul without any Hangul
# font, as the program does, and stays one file that opens from build/app and
# from the installed folder alike. The Hangul text goes into alt only.
#
#   cmake -DCLI=sorane-cli -DTEMPLATE=info.html -DOUTPUT=out.html -DWORK_DIR=dir
#         -P home_page_generate.cmake
#
# A sample that sorane-cli does not convert cleanly (a typo, a dropped
# character) fails the build.

foreach(variable CLI TEMPLATE OUTPUT WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "home_page_generate.cmake: -D${variable}=… is missing")
  endif()
endforeach()

# The drawing puts one code per 24-px cell, its glyph in the cell's top-left
# 18 × 18 square (core/hangul/glyph_geometry.h); the rest of the 329 × 24
# picture is transparent, so a sample shows only the cells it fills.
set(cell_pitch 24)
set(glyph_side 18)

find_program(BASE64 base64 REQUIRED)
file(MAKE_DIRECTORY ${WORK_DIR})

# Runs sorane-cli; `result` receives its standard output without the line end.
function(run_cli result)
  execute_process(
    COMMAND ${CLI} ${ARGN}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "home page sample: sorane-cli ${ARGN}: status ${status}\n${errors}")
  endif()
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

function(data_uri result png)
  execute_process(COMMAND ${BASE64} -w 0 ${png} OUTPUT_VARIABLE encoded COMMAND_ERROR_IS_FATAL ANY)
  set(${result} "data:image/png;base64,${encoded}" PARENT_SCOPE)
endfunction()

set(placeholder "<span class=\"hangul\" data-name=\"([^\"]+)\"( data-spelling=\"official\")?></span>")
file(READ ${TEMPLATE} rest)
set(page "")
set(samples 0)
while(rest MATCHES "${placeholder}")
  set(found "${CMAKE_MATCH_0}")
  set(name "${CMAKE_MATCH_1}")
  set(spelling)
  if(CMAKE_MATCH_2)
    set(spelling --official)
  endif()
  string(FIND "${rest}" "${found}" at)
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(LENGTH "${found}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)

  set(png1 ${WORK_DIR}/sample.png)
  set(png2 ${WORK_DIR}/sample@2x.png)
  run_cli(codes ${spelling} --format codes --png ${png1} -- "${name}")
  run_cli(hangul ${spelling} --scale 2 --png ${png2} -- "${name}")
  string(REGEX MATCHALL "[0-9]+" code_list "${codes}")
  list(LENGTH code_list cells)
  if(cells EQUAL 0)
    message(FATAL_ERROR "home page sample \"${name}\": no Hangul")
  endif()
  math(EXPR width "(${cells} - 1) * ${cell_pitch} + ${glyph_side}")
  data_uri(uri1 ${png1})
  data_uri(uri2 ${png2})

  string(APPEND page "${before}<span class=\"hangul\" style=\"width:${width}px\">"
         "<img src=\"${uri1}\" srcset=\"${uri2} 2x\" width=\"329\" height=\"24\" alt=\"${hangul}\"></span>")
  math(EXPR samples "${samples} + 1")
endwhile()
string(APPEND page "${rest}")

file(WRITE ${OUTPUT}.new "${page}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
message(STATUS "home page: ${samples} Hangul samples drawn by sorane-cli")
