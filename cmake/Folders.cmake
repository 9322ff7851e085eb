# One library per folder of src/, each listing its files and the folders whose headers it may include.
# The layers, lowest first: platform, ui, the features, app; a folder includes its own layer or lower
# ones (USES). A folder that reaches a higher layer has to name it under STILL_USES, and the configure
# refuses any cycle among the top-level folders (src/CMakeLists.txt), so no debt can hide there. Every
# library checks its files' includes when it is built (cmake/CheckIncludes.cmake): an include of a
# folder that is not named fails the build.
set(ZL_LAYER_platform 0)
set(ZL_LAYER_ui 1)
set(ZL_LAYER_feature 2)
set(ZL_LAYER_app 3)

# The layer of a folder: the platform's and the component model's with their system-specific folders,
# the program object's, and the features'.
function(zl_layer_of folder out)
  string(REGEX REPLACE "/.*" "" top "${folder}")
  if(top STREQUAL "platform" OR top STREQUAL "ui" OR top STREQUAL "app")
    set(${out} ${top} PARENT_SCOPE)
  else()
    set(${out} feature PARENT_SCOPE)
  endif()
endfunction()

# zl_folder_library(FOLDER SOURCES files… [USES folders…] [STILL_USES folders…])
# FOLDER is the folder under src/ ("ui/win32"); the library is zl_<folder with _ for />.
function(zl_folder_library folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES;STILL_USES" ${ARGN})
  string(REPLACE "/" "_" name "${folder}")
  set(target zl_${name})
  zl_layer_of(${folder} layer)
  foreach(used ${ARG_USES})
    zl_layer_of(${used} used_layer)
    if(ZL_LAYER_${used_layer} GREATER ZL_LAYER_${layer})
      message(FATAL_ERROR "src/${folder} (${layer}) may not use ${used} (${used_layer}), a higher layer")
    endif()
  endforeach()
  if(ARG_STILL_USES)
    message(STATUS "zephLoom: ${folder} still includes the higher layer: ${ARG_STILL_USES}")
  endif()

  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  # What a folder uses is what it may include and what its library links. A folder of headers alone
  # is an interface library.
  set(compiled ${ARG_SOURCES})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC zl_common)
  else()
    add_library(${target} INTERFACE ${ARG_SOURCES})
    target_link_libraries(${target} INTERFACE zl_common)
  endif()
  foreach(used ${ARG_USES} ${ARG_STILL_USES})
    string(REPLACE "/" "_" used_name "${used}")
    if(compiled)
      target_link_libraries(${target} PUBLIC zl_${used_name})
    else()
      target_link_libraries(${target} INTERFACE zl_${used_name})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZL_FOLDER_LIBRARIES ${target})
  set_property(GLOBAL APPEND PROPERTY ZL_FOLDERS ${folder})
  set_property(GLOBAL PROPERTY ZL_USES_${name} ${ARG_USES} ${ARG_STILL_USES})
  # The include check, run whenever one of the folder's files changes.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  set(allowed ${folder} ${ARG_USES} ${ARG_STILL_USES})
  string(REPLACE ";" "," allowed_arg "${allowed}")
  string(REPLACE ";" "," files_arg "${ARG_SOURCES}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DALLOWED=${allowed_arg}" "-DFILES=${files_arg}" -DSTAMP=${stamp}
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of src/${folder}" VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  set_property(GLOBAL APPEND PROPERTY ZL_INCLUDE_CHECKS ${target}_includes)
endfunction()
