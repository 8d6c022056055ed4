# The layers of the source: each library's headers are reachable, as "folder/name.h", only from the
# library itself and from what links it, so an include that runs back up a layer fails to build.
include_guard(GLOBAL)

# kivandi_layer(TARGET FOLDER [HEADER...]): publishes the named headers of FOLDER (a folder of the
# project, such as src/board or editions), all of its headers when none are named, as "<last part of
# FOLDER>/<header>" in an include folder of TARGET's own.
function(kivandi_layer target folder)
  get_filename_component(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../${folder} ABSOLUTE)
  get_filename_component(name ${folder} NAME)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  if(ARGN)
    set(headers ${ARGN})
  else()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.h)
  endif()
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${name})
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${dir}/${header} ${root}/${name}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
