# Windows build: the real platform and the Win32 view, zephLoom.exe, and the tests that run under Wine.
if(NOT MSVC)
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -static -static-libgcc -static-libstdc++")
  # DWARF 4 so that stack traces can be symbolised (Wine's DbgHelp reads no DWARF 5).
  add_compile_options(-gdwarf-4)
endif()
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# The stack capture of the program's exception base is Windows code that every failure needs, wherever
# it is raised: it belongs to the portable library of a Windows build.
target_sources(zl_core PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/win32/Win32StackCapture.cpp)

file(GLOB ZL_WIN32_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/win32/*.cpp
  ${CMAKE_SOURCE_DIR}/src/ui/win32/*.cpp)
list(REMOVE_ITEM ZL_WIN32_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/win32/Win32StackCapture.cpp)
add_library(zl_win32 STATIC ${ZL_WIN32_SOURCES})
target_link_libraries(zl_win32 PUBLIC zl_core)
target_link_libraries(zl_win32 PUBLIC comctl32 shell32 shlwapi ole32 oleaut32 uuid advapi32 version
  user32 gdi32 comdlg32 winmm dbghelp msimg32 uxtheme)

# The program (only once its entry point and resources are in the tree).
configure_file(${CMAKE_SOURCE_DIR}/res/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)
if(EXISTS ${CMAKE_SOURCE_DIR}/src/main_win32.cpp AND EXISTS ${CMAKE_SOURCE_DIR}/res/zephLoom.rc)
  add_executable(zephLoom WIN32 ${CMAKE_SOURCE_DIR}/src/main_win32.cpp ${CMAKE_SOURCE_DIR}/res/zephLoom.rc)
  target_include_directories(zephLoom PRIVATE ${CMAKE_BINARY_DIR}/generated ${CMAKE_SOURCE_DIR}/res)
  target_link_libraries(zephLoom PRIVATE zl_win32)
  if(NOT MSVC)
    target_link_options(zephLoom PRIVATE -municode)
  else()
    # res/zephLoom.rc embeds the program's own manifest; a second one from the linker would clash.
    target_link_options(zephLoom PRIVATE /MANIFEST:NO)
  endif()
endif()

# Helper programs of the Wine tiers (fixture shell, drivers) and the tier-2 tests.
if(ZL_BUILD_TESTS)
  file(GLOB ZL_WIN_TOOL_DIRS CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/win/tools/*)
  foreach(_tool_dir ${ZL_WIN_TOOL_DIRS})
    if(IS_DIRECTORY ${_tool_dir})
      get_filename_component(_tool ${_tool_dir} NAME)
      file(GLOB _tool_srcs CONFIGURE_DEPENDS ${_tool_dir}/*.cpp)
      add_executable(${_tool} ${_tool_srcs})
      target_link_libraries(${_tool} PRIVATE zl_win32)
      if(NOT MSVC)
        target_link_options(${_tool} PRIVATE -municode -mwindows)
      endif()
    endif()
  endforeach()

  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  if(EXISTS /usr/src/googletest/CMakeLists.txt)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
  file(GLOB ZL_WIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win/*.cpp)
  if(ZL_WIN_TEST_SOURCES)
    add_executable(zl_win_tests ${ZL_WIN_TEST_SOURCES})
    target_include_directories(zl_win_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/win)
    target_link_libraries(zl_win_tests PRIVATE zl_win32 gtest gtest_main)
    # The test program's own resources (a version resource that the version routines read back).
    file(GLOB ZL_WIN_TEST_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win/*.rc)
    if(ZL_WIN_TEST_RESOURCES)
      enable_language(RC)
      target_sources(zl_win_tests PRIVATE ${ZL_WIN_TEST_RESOURCES})
    endif()
  endif()
endif()

# The German catalogue travels inside zephLoom.exe: locale/de.po is compiled with msgfmt and appended
# after linking by the catembed tool of a native build (-DZL_CATEMBED=<native build>/tools/catembed).
if(ZL_CATEMBED AND TARGET zephLoom AND EXISTS ${CMAKE_SOURCE_DIR}/locale/de.po)
  find_program(ZL_MSGFMT msgfmt REQUIRED)
  set(_de_mo ${CMAKE_BINARY_DIR}/locale/de/LC_MESSAGES/default.mo)
  add_custom_command(OUTPUT ${_de_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/de/LC_MESSAGES
    COMMAND ${ZL_MSGFMT} --endianness=little -o ${_de_mo} ${CMAKE_SOURCE_DIR}/locale/de.po
    DEPENDS ${CMAKE_SOURCE_DIR}/locale/de.po VERBATIM)
  add_custom_target(zl_catalogues DEPENDS ${_de_mo})
  add_dependencies(zephLoom zl_catalogues)
  # A changed catalogue relinks the program, so it is always appended to a freshly linked image.
  set_property(TARGET zephLoom APPEND PROPERTY LINK_DEPENDS ${_de_mo})
  add_custom_command(TARGET zephLoom POST_BUILD
    COMMAND ${ZL_CATEMBED} $<TARGET_FILE:zephLoom> locale/de/LC_MESSAGES/default.mo=${_de_mo}
    VERBATIM)
endif()
