# The include check's own test, over the fixture trees in FIXTURES:
#   cmake -DFIXTURES=<folder> -P cmake/CheckLayeringTest.cmake
# "backward" holds a platform include of game code, a layer included from below and a cycle across
# folders beside a composition root's allowed one; "clean" holds only allowed includes.
cmake_minimum_required(VERSION 3.25)

function(run_check tree result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURES}/${tree} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayering.cmake
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(backward code output)
if(code EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with backward includes:\n${output}")
endif()
foreach(expected
    "src/platform/physics/Body.cpp:3: includes app/Menu.h: platform code includes game code"
    "src/platform/physics/Body.h:4: includes platform/render/Ray.h: platform/render is not declared below platform/physics"
    "include cycle across folders: app/Menu, online/Lobby\n  src/app/Menu.cpp:3: includes online/Lobby.h\n  src/online/Lobby.cpp:4: includes app/Menu.h\n"
    "3 finding(s)")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report \"${expected}\":\n${output}")
  endif()
endforeach()

run_check(clean code output)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the check failed a clean tree:\n${output}")
endif()
