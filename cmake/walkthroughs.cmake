# The target `walkthroughs` makes each level's page beside the game, where settings.json looks for it.
file(GLOB solutions CONFIGURE_DEPENDS levels/level*/solution.txt)
file(GLOB_RECURSE shared_art CONFIGURE_DEPENDS art/*.svg art/*.css)
set(pages)
foreach(solution IN LISTS solutions)
  cmake_path(GET solution PARENT_PATH source)
  cmake_path(GET source FILENAME level)
  string(REGEX MATCH "[1-9][0-9]*$" number ${level})
  file(GLOB drawings CONFIGURE_DEPENDS ${source}/*.svg)
  set(folder ${PROJECT_BINARY_DIR}/walkthroughs/${level})
  add_custom_command(
    OUTPUT ${folder}/index.html
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND playtest walkthrough ${number} ${folder}
    DEPENDS playtest ${solution} ${drawings} ${shared_art}
    COMMENT "Making the walkthrough of level ${number}"
    VERBATIM)
  list(APPEND pages ${folder}/index.html)
endforeach()

if(BRINDLECOVE_SANITIZE)
  add_custom_target(walkthroughs DEPENDS ${pages})
else()
  add_custom_target(walkthroughs ALL DEPENDS ${pages})
endif()
