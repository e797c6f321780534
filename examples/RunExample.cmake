# Computes one example project with HygrionSolver on a copy of its folder (test
# "example.<folder>.<project>", examples/CMakeLists.txt):
#   cmake -DSOLVER=<HygrionSolver> -DEXAMPLE=<folder> -DPROJECT=<file> [-DDAYS=<days>] -DWORK=<folder>
#         -P RunExample.cmake
# DAYS (optional) replaces the project's simulation end. Fails when the solver fails or writes no
# result file.
foreach(var SOLVER EXAMPLE PROJECT WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "RunExample.cmake: ${var} is not set")
  endif()
endforeach()

# a copy of the folder's files, not of its links
file(REMOVE_RECURSE "${WORK}")
file(GLOB_RECURSE files RELATIVE "${EXAMPLE}" LIST_DIRECTORIES false "${EXAMPLE}/*")
foreach(file IN LISTS files)
  configure_file("${EXAMPLE}/${file}" "${WORK}/${file}" COPYONLY)
endforeach()

set(project "${WORK}/${PROJECT}")
if(NOT "${DAYS}" STREQUAL "")
  file(READ "${project}" text)
  set(pattern "<KOR:Parameter name=\"End\" unit=\"[^\"]*\">[^<]*</KOR:Parameter>")
  string(REGEX MATCH "${pattern}" end "${text}")
  if(end STREQUAL "")
    message(FATAL_ERROR "${PROJECT} has no simulation end to shorten")
  endif()
  string(REGEX REPLACE "${pattern}" "<KOR:Parameter name=\"End\" unit=\"d\">${DAYS}</KOR:Parameter>" text "${text}")
  file(WRITE "${project}" "${text}")
endif()

execute_process(COMMAND "${SOLVER}" --num-threads=1 --verbosity-level=0 "${project}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  get_filename_component(stem "${PROJECT}" NAME_WE)
  get_filename_component(dir "${project}" DIRECTORY)
  if(EXISTS "${dir}/${stem}/log/screenlog.txt")
    file(READ "${dir}/${stem}/log/screenlog.txt" log)
    message("${log}")
  endif()
  message(FATAL_ERROR "HygrionSolver failed on ${PROJECT} (exit code ${result})")
endif()
get_filename_component(stem "${PROJECT}" NAME_WE)
get_filename_component(dir "${project}" DIRECTORY)
file(GLOB results "${dir}/${stem}/results/*.h6o" "${dir}/${stem}/results/*.h6b")
if(NOT results)
  message(FATAL_ERROR "HygrionSolver wrote no result file for ${PROJECT}")
endif()
