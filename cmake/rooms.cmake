# add_room(NAME FOLDER...) makes a library of the sources in the given folders below the current one,
# all but a program's main.cpp.
#
# A room is on the include path only of the targets that link to it, so a wrong include fails to compile.
function(add_room name)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(door ${PROJECT_BINARY_DIR}/include/${name}/${folder})
  cmake_path(GET door PARENT_PATH hall)
  file(MAKE_DIRECTORY ${hall})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${door} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})
endfunction()
