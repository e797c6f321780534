# Lists the dynamic symbols that several shared libraries define: a symbol with a strong
# definition (code, data, read-only data, BSS: nm types T, D, R, B, G, S) in more than one of
# them is defined twice in every process that loads them. Weak definitions (inline functions,
# template instances: W, V) and unique globals (u) do not count: the dynamic linker takes one
# copy of them for the whole process. The marks the linker sets in every library (_edata,
# _end, __bss_start) are no definitions of the suite.
#
#   cmake -DNM=<nm> -DLIBRARIES=<lib1;lib2;...> -P CheckDuplicateSymbols.cmake
#
# Fails and names every such symbol with its libraries. Given REQUIRE_FOUND (symbols that must
# be reported) and REQUIRE_NOT_FOUND (symbols that must not), it checks instead that exactly
# these expectations hold: the test of the check itself.

if(NOT NM OR NOT LIBRARIES)
  message(FATAL_ERROR "NM and LIBRARIES must be given.")
endif()

set(all "")
foreach(library IN LISTS LIBRARIES)
  if(NOT EXISTS "${library}")
    message(FATAL_ERROR "Shared library '${library}' does not exist.")
  endif()
  execute_process(COMMAND "${NM}" -D --defined-only "${library}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on '${library}': ${errors}")
  endif()
  get_filename_component(name "${library}" NAME)
  string(REPLACE "\n" ";" lines "${output}")
  foreach(line IN LISTS lines)
    # "<address> <type> <name>"
    if(line MATCHES "^[0-9a-fA-F]* ([TDRBGS]) ([^ ]+)$")
      set(symbol "${CMAKE_MATCH_2}")
      # a symbol may carry a version ("name@@VERSION"); the name decides
      string(REGEX REPLACE "@.*$" "" symbol "${symbol}")
      # the linker marks the ends of every library's own segments with these
      if(symbol MATCHES "^(__bss_start|_edata|_end|_init|_fini)$")
        continue()
      endif()
      string(MAKE_C_IDENTIFIER "${symbol}" key)
      if(NOT DEFINED in_${key})
        list(APPEND all "${symbol}")
        set(in_${key} "${name}")
        set(symbol_${key} "${symbol}")
      else()
        list(FIND in_${key} "${name}" seen)
        if(seen EQUAL -1)
          list(APPEND in_${key} "${name}")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

set(duplicates "")
set(report "")
foreach(symbol IN LISTS all)
  string(MAKE_C_IDENTIFIER "${symbol}" key)
  list(LENGTH in_${key} count)
  if(count GREATER 1)
    list(APPEND duplicates "${symbol}")
    list(JOIN in_${key} ", " where)
    string(APPEND report "  ${symbol}  (${where})\n")
  endif()
endforeach()

if(DEFINED REQUIRE_FOUND OR DEFINED REQUIRE_NOT_FOUND)
  set(wrong "")
  foreach(symbol IN LISTS REQUIRE_FOUND)
    list(FIND duplicates "${symbol}" at)
    if(at EQUAL -1)
      string(APPEND wrong "  not reported: ${symbol}\n")
    endif()
  endforeach()
  foreach(symbol IN LISTS REQUIRE_NOT_FOUND)
    list(FIND duplicates "${symbol}" at)
    if(NOT at EQUAL -1)
      string(APPEND wrong "  reported, but weak or defined once: ${symbol}\n")
    endif()
  endforeach()
  if(wrong)
    message(FATAL_ERROR "The check of duplicate definitions went wrong:\n${wrong}It reported:\n${report}")
  endif()
  message(STATUS "Reported as expected:\n${report}")
  return()
endif()

list(LENGTH duplicates count)
if(count GREATER 0)
  message(FATAL_ERROR "${count} symbols are defined in more than one shared library:\n${report}")
endif()
list(LENGTH LIBRARIES libraryCount)
message(STATUS "No symbol is defined in more than one of the ${libraryCount} shared libraries.")
