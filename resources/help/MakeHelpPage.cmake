# cmake -DBODY=<page body> -DOUTPUT=<page> -DROOT=<help folder> -DLANGUAGE=<en|de> -DINDEX=<index page>
#       -P MakeHelpPage.cmake
# Writes one help page: the body (docs/help/<language>/<page>.html) in the page template, its title
# taken from the body's <h1>, the links "@HELP_ROOT@..." made relative to the page's folder, and a
# link back to the contents (INDEX, relative to ROOT) below every page but the contents itself.
foreach(var BODY OUTPUT ROOT LANGUAGE INDEX)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "MakeHelpPage.cmake: ${var} is not set")
  endif()
endforeach()

file(READ "${BODY}" body)
if(NOT body MATCHES "<h1>([^<]*)</h1>")
  message(FATAL_ERROR "${BODY} has no <h1> title")
endif()
set(TITLE "${CMAKE_MATCH_1}")

# the way from the page's folder up to the help folder, each blank of a link written %20
get_filename_component(page_dir "${OUTPUT}" DIRECTORY)
file(RELATIVE_PATH up "${page_dir}" "${ROOT}")
string(REGEX REPLACE "/+$" "" up "${up}")
if(up STREQUAL "")
  set(help_root "")
else()
  set(help_root "${up}/")
endif()
string(REPLACE "@HELP_ROOT@" "${help_root}" body "${body}")
string(STRIP "${body}" BODY)

set(index "${ROOT}/${INDEX}")
if(OUTPUT STREQUAL index)
  set(NAVIGATION "Hygrion 6.1")
else()
  string(REPLACE " " "%20" index_link "${help_root}${INDEX}")
  if(LANGUAGE STREQUAL "de")
    set(NAVIGATION "<a href=\"${index_link}\">Inhalt</a> · Hygrion 6.1")
  else()
    set(NAVIGATION "<a href=\"${index_link}\">Contents</a> · Hygrion 6.1")
  endif()
endif()
configure_file("${CMAKE_CURRENT_LIST_DIR}/page.html.in" "${OUTPUT}" @ONLY)
