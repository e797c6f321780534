# cmake -DBUILD=<build folder> -DPREFIX=<empty or missing folder> -DGUI=<ON|OFF> -DREADELF=<readelf>
#       -DPLANTED=<planted library> -P CheckInstallation.cmake
# Installs the build into PREFIX and checks the installation (tests/install/CMakeLists.txt).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}\n${err}")
endif()

function(expect_files pattern minimum)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${PREFIX}/${pattern}")
  list(LENGTH found n)
  if(n LESS ${minimum})
    message(FATAL_ERROR "${n} files ${pattern} installed, expected at least ${minimum}")
  endif()
endfunction()

set(programs HygrionSolver HygrionDiscretiser VornOutputConverter)
if(GUI)
  list(APPEND programs Hygrion6 HygrionSolverUI PlotwiseApp)
  foreach(library QtVela Chartelle MTEOGUI qwt)
    expect_files("lib/lib${library}.so" 1)
  endforeach()
  expect_files("resources/translations/Hygrion6_de.qm" 1)
  expect_files("resources/templates/*.h6pp" 1)
  expect_files("share/mime/packages/x-hygrion6.xml" 1)
  # the help pages under the names the main program (and PlotwiseApp) looks for in its resources
  # folder
  foreach(language en de)
    foreach(page "help_index_${language}.html" "ProjectChecks/ProjectChecks_${language}.html"
                 "Tutorial MaterialDBDialog/MaterialDBDialog_H6.1.7_${language}.html"
                 "Tutorial_6 - Climate data/old/v 6.1.6/ClimateData_${language}.html"
                 "PlotwiseApp/PlotwiseApp_${language}.html")
      if(NOT EXISTS "${PREFIX}/resources/help/${page}")
        message(FATAL_ERROR "The help page ${page} is not installed in ${PREFIX}/resources/help")
      endif()
    endforeach()
  endforeach()
  expect_files("resources/help/*.html" 14)
  file(READ "${PREFIX}/share/applications/hygrion6.desktop" desktop)
  if(NOT desktop MATCHES "\nExec=${PREFIX}/bin/Hygrion6 %f\n")
    message(FATAL_ERROR "The desktop entry does not start the installed program:\n${desktop}")
  endif()
endif()
foreach(program IN LISTS programs)
  if(NOT EXISTS "${PREFIX}/bin/${program}")
    message(FATAL_ERROR "${program} is not installed in ${PREFIX}/bin")
  endif()
  # every library of the suite from the prefix, none missing
  execute_process(COMMAND ldd "${PREFIX}/bin/${program}" OUTPUT_VARIABLE libraries RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR libraries MATCHES "not found")
    message(FATAL_ERROR "${program} lacks libraries:\n${libraries}")
  endif()
  foreach(library QtVela Chartelle MTEOGUI qwt)
    if(libraries MATCHES "lib${library}[^ ]* => ([^ ]*)" AND NOT CMAKE_MATCH_1 MATCHES "^${PREFIX}/")
      message(FATAL_ERROR "${program} takes lib${library} from ${CMAKE_MATCH_1}, not from ${PREFIX}/lib")
    endif()
  endforeach()
endforeach()
# every run path of the installation begins with $ORIGIN (RunPaths.cmake), and the installed
# programs with a help text take no planted library from the folder they run in
include("${CMAKE_CURRENT_LIST_DIR}/RunPaths.cmake")
hygrion_elf_files(installed "${PREFIX}")
hygrion_run_path_faults(faults "${READELF}" OFF ${installed})
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "Run paths of the installation that do not begin with $ORIGIN:\n${faults}")
endif()
set(planted_programs "${PREFIX}/bin/HygrionSolver;${PREFIX}/bin/HygrionDiscretiser;${PREFIX}/bin/VornOutputConverter")
if(GUI)
  list(APPEND planted_programs "${PREFIX}/bin/Hygrion6")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" "-DPROGRAMS=${planted_programs}" "-DPLANTED=${PLANTED}"
                        "-DWORK=${PREFIX}/planted" -DLDD=ldd -P "${CMAKE_CURRENT_LIST_DIR}/CheckPlantedLibraries.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The installed programs took planted libraries:\n${out}\n${err}")
endif()

# the FMU export copies the FMI solver library from the folder of Hygrion6
expect_files("bin/libHygrionSolverFMI.so" 1)
expect_files("resources/DB_materials/*.m6" 30)
expect_files("resources/DB_climate/*.epw" 3)
expect_files("resources/examples/*.h6p" 7)
# the documentation that the help pages name
expect_files("share/doc/hygrion6/README.md" 1)
expect_files("share/doc/hygrion6/docs/*.md" 10)

# the installed solver computes installed examples, on copies of their folders: the EN 15026 case
# whole (under a second), the example wall over two days
function(run_installed folder project days)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOLVER=${PREFIX}/bin/HygrionSolver"
                          "-DEXAMPLE=${PREFIX}/resources/examples/${folder}" "-DPROJECT=${project}" "-DDAYS=${days}"
                          "-DWORK=${PREFIX}/run/${folder}" -P "${CMAKE_CURRENT_LIST_DIR}/../../examples/RunExample.cmake"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The installed HygrionSolver failed on ${folder}:\n${out}\n${err}")
  endif()
endfunction()
run_installed(Validation_EN15026_AnnexA EN15026_AnnexA.h6p "")
run_installed(TwoLayerWall two_layer_wall.h6p 2)

# a project saved by an installation that has gone names the built-in material database by that
# installation's folder: the installed solver computes it with the database it brings, and says so
set(moved "${PREFIX}/run/moved_database")
file(REMOVE_RECURSE "${moved}")
file(READ "${PREFIX}/resources/examples/Validation_EN15026_AnnexA/EN15026_AnnexA.h6p" text)
string(REPLACE "\${Project Directory}/materials/" "\${Material Database}/" text "${text}")
string(REPLACE "<Init>" "<DirectoryPlaceholders>
		<Placeholder name=\"Material Database\">${PREFIX}/gone/resources/DB_materials</Placeholder>
	</DirectoryPlaceholders>
	<Init>" text "${text}")
string(REGEX REPLACE "<KOR:Parameter name=\"End\" unit=\"d\">[^<]*</KOR:Parameter>"
       "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>" text "${text}")
file(WRITE "${moved}/moved.h6p" "${text}")
execute_process(COMMAND "${PREFIX}/bin/HygrionSolver" --num-threads=1 "${moved}/moved.h6p"
                WORKING_DIRECTORY "${moved}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The installed HygrionSolver failed on a project naming a folder that has gone:\n${out}\n${err}")
endif()
file(READ "${moved}/moved/log/screenlog.txt" log)
string(FIND "${log}" "using the database of this installation '${PREFIX}/resources/DB_materials' instead" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The installed HygrionSolver did not tell of the replaced database folder:\n${log}")
endif()
