# cmake -DPROGRAMS=<programs> -DPLANTED=<planted library> -DWORK=<folder> -DLDD=<ldd> -P CheckPlantedLibraries.cmake
# Runs each program with --help in a folder that holds a copy of the planted library under the name
# of every library the program loads (ldd lists them, the libraries of its libraries included). The
# planted library's constructor writes the file "planted_library_loaded" into the current folder.
# The program must print its help and end normally, and no such file may appear: a program whose
# run path searched the current folder would load the planted copies (and end with a loader error
# where they lack the symbols it needs).
file(REMOVE_RECURSE "${WORK}")
# a run-time folder of the check's own for the graphical programs (Qt makes one in the temporary
# folder without it)
set(runtime "${WORK}/runtime")
file(MAKE_DIRECTORY "${runtime}")
file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(failures "")
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name "${program}" NAME)
  set(folder "${WORK}/${name}")
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND "${LDD}" "${program}" OUTPUT_VARIABLE libraries RESULT_VARIABLE result)
  string(REGEX MATCHALL "[^ \t\n]+ =>" names "${libraries}")
  list(LENGTH names count)
  if(NOT result EQUAL 0 OR count EQUAL 0)
    message(FATAL_ERROR "ldd lists no libraries of ${program}:\n${libraries}")
  endif()
  foreach(library IN LISTS names)
    string(REGEX REPLACE " =>$" "" library "${library}")
    file(COPY_FILE "${PLANTED}" "${folder}/${library}")
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
                          "XDG_RUNTIME_DIR=${runtime}" "${program}" --help
                  WORKING_DIRECTORY "${folder}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 60)
  if(EXISTS "${folder}/planted_library_loaded")
    string(APPEND failures "${name} loaded a planted library from the current folder\n")
  elseif(NOT result EQUAL 0 OR NOT out MATCHES "Syntax:")
    string(APPEND failures "${name} --help ended with '${result}' among ${count} planted libraries:\n${out}${err}\n")
  endif()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
