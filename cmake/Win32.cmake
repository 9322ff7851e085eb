# Windows build: the real platform and the Win32 view, zephLoom.exe, and the tests that run under Wine.
if(NOT MSVC)
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -static -static-libgcc -static-libstdc++")
  # DWARF 4 so that stack traces can be symbolised (Wine's DbgHelp reads no DWARF 5).
  add_compile_options(-gdwarf-4)
  # A release is the same bytes from the same commit, wherever it is built: paths in the debug
  # information are relative to the source folder, and the build folder reads "build" (the later
  # map wins); the program's debug link carries a checksum of that information. The linker writes
  # no time stamp into the image, and a __DATE__ or __TIME__ in the code is an error.
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build
    -Werror=date-time)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# The program's libraries (src/CMakeLists.txt); zl_win32 links them all with the Win32 layer. The
# stack capture of the program's exception base (platform/win32) is in that group, wherever a failure
# is raised.
add_subdirectory(${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/src)
# Every imported library is loaded before the program's first instruction; ole32 (COM), winmm (the
# XP mixer) and comctl32 (the common controls, ui/win32/CommonControls) are loaded when first wanted
# instead, and the alpha blend is gdi32's.
target_link_libraries(zl_win32 INTERFACE shell32 shlwapi oleaut32 uuid advapi32 version
  user32 gdi32 uxtheme)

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
      # (The tools call the common controls directly; the program loads them when first wanted.)
      target_link_libraries(${_tool} PRIVATE zl_win32 comctl32)
      # A tool that runs the program inside its own process carries the program's resources (.rc).
      file(GLOB _tool_rcs CONFIGURE_DEPENDS ${_tool_dir}/*.rc)
      if(_tool_rcs)
        target_sources(${_tool} PRIVATE ${_tool_rcs})
        target_include_directories(${_tool} PRIVATE ${CMAKE_BINARY_DIR}/generated ${CMAKE_SOURCE_DIR}/res)
      endif()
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
    # The tests set up COM on their own threads, as a host of the platform code would.
    target_link_libraries(zl_win_tests PRIVATE zl_win32 gtest gtest_main ole32)
    # The test program's own resources (a version resource that the version routines read back).
    file(GLOB ZL_WIN_TEST_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win/*.rc)
    if(ZL_WIN_TEST_RESOURCES)
      enable_language(RC)
      target_sources(zl_win_tests PRIVATE ${ZL_WIN_TEST_RESOURCES})
    endif()
  endif()
endif()

# The shipped program carries no debug information or symbols (they are most of the image's size):
# they go to zephLoom.dbg beside it, linked by name, for a debugger. Error logs name frames by module
# and offset either way. Done before the catalogue is appended: objcopy would drop data appended
# after the image. objcopy writes the time into the header of each image it writes, unless
# SOURCE_DATE_EPOCH names one: 0, as the linker writes (and the debug link's checksum covers the
# debug file's header too).
if(TARGET zephLoom AND NOT MSVC AND CMAKE_OBJCOPY)
  set(_objcopy ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${CMAKE_OBJCOPY})
  add_custom_command(TARGET zephLoom POST_BUILD
    COMMAND ${_objcopy} --only-keep-debug $<TARGET_FILE:zephLoom> $<TARGET_FILE_DIR:zephLoom>/zephLoom.dbg
    COMMAND ${_objcopy} --strip-all --add-gnu-debuglink=zephLoom.dbg $<TARGET_FILE:zephLoom>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:zephLoom>
    VERBATIM)
endif()

# The German catalogue travels inside zephLoom.exe: locale/de.po is compiled with msgfmt and appended
# after linking by the catembed tool. -DZL_CATEMBED=<path> names a catembed built elsewhere; without it
# a cross build compiles catembed with the building machine's own C++ compiler, and a build on Windows
# builds it as a target of its own.
if(TARGET zephLoom AND EXISTS ${CMAKE_SOURCE_DIR}/locale/de.po)
  set(_catembed_sources ${CMAKE_SOURCE_DIR}/tools/catembed/main.cpp
    ${CMAKE_SOURCE_DIR}/src/i18n/CatalogueTable.cpp ${CMAKE_SOURCE_DIR}/src/i18n/MoCatalog.cpp)
  set(_catembed_dep)
  if(ZL_CATEMBED)
    set(_catembed ${ZL_CATEMBED})
  elseif(CMAKE_CROSSCOMPILING)
    find_program(ZL_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH)
    if(ZL_HOST_CXX)
      set(_catembed ${CMAKE_BINARY_DIR}/host/catembed)
      add_custom_command(OUTPUT ${_catembed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
        COMMAND ${ZL_HOST_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR}/src ${_catembed_sources} -o ${_catembed}
        DEPENDS ${_catembed_sources} ${CMAKE_SOURCE_DIR}/src/i18n/CatalogueTable.h
          ${CMAKE_SOURCE_DIR}/src/i18n/MoCatalog.h
        VERBATIM)
      add_custom_target(zl_host_catembed DEPENDS ${_catembed})
      set(_catembed_dep zl_host_catembed)
    else()
      message(WARNING "no C++ compiler for the building machine: zephLoom.exe is built without its German catalogue")
    endif()
  else()
    add_executable(catembed ${_catembed_sources})
    target_include_directories(catembed PRIVATE ${CMAKE_SOURCE_DIR}/src)
    set(_catembed $<TARGET_FILE:catembed>)
    set(_catembed_dep catembed)
  endif()

  if(_catembed)
    find_program(ZL_MSGFMT msgfmt REQUIRED)
    set(_de_mo ${CMAKE_BINARY_DIR}/locale/de/LC_MESSAGES/default.mo)
    add_custom_command(OUTPUT ${_de_mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/de/LC_MESSAGES
      COMMAND ${ZL_MSGFMT} --endianness=little -o ${_de_mo} ${CMAKE_SOURCE_DIR}/locale/de.po
      DEPENDS ${CMAKE_SOURCE_DIR}/locale/de.po VERBATIM)
    add_custom_target(zl_catalogues DEPENDS ${_de_mo})
    add_dependencies(zephLoom zl_catalogues ${_catembed_dep})
    # A changed catalogue relinks the program, so it is always appended to a freshly linked image.
    set_property(TARGET zephLoom APPEND PROPERTY LINK_DEPENDS ${_de_mo})
    add_custom_command(TARGET zephLoom POST_BUILD
      COMMAND ${_catembed} $<TARGET_FILE:zephLoom> locale/de/LC_MESSAGES/default.mo=${_de_mo}
      VERBATIM)
  endif()
endif()
