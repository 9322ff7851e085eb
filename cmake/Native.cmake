# Native Linux build: the whole program against SimWindows, tested with GoogleTest.
add_subdirectory(${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/src)
if(ZL_SANITIZE AND NOT ZL_TSAN)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(zl_common INTERFACE ${_san})
  target_link_options(zl_common INTERFACE ${_san})
endif()
if(ZL_TSAN)
  target_compile_options(zl_common INTERFACE -fsanitize=thread)
  target_link_options(zl_common INTERFACE -fsanitize=thread)
endif()

if(ZL_BUILD_TESTS)
  find_package(GTest REQUIRED)
  find_package(Threads REQUIRED)
  file(GLOB_RECURSE ZL_UNIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
  add_executable(zl_unit_tests ${ZL_UNIT_SOURCES})
  target_include_directories(zl_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
  target_link_libraries(zl_unit_tests PRIVATE zl_sim GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(zl_unit_tests PRIVATE ZL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # The shipped German catalogue, compiled as the program's build compiles it, for the tests that start
  # the program as shipped.
  if(EXISTS ${CMAKE_SOURCE_DIR}/locale/de.po)
    find_program(ZL_MSGFMT msgfmt REQUIRED)
    set(_de_mo ${CMAKE_BINARY_DIR}/locale/de/LC_MESSAGES/default.mo)
    add_custom_command(OUTPUT ${_de_mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/de/LC_MESSAGES
      COMMAND ${ZL_MSGFMT} --endianness=little -o ${_de_mo} ${CMAKE_SOURCE_DIR}/locale/de.po
      DEPENDS ${CMAKE_SOURCE_DIR}/locale/de.po VERBATIM)
    add_custom_target(zl_test_catalogues DEPENDS ${_de_mo})
    add_dependencies(zl_unit_tests zl_test_catalogues)
    target_compile_definitions(zl_unit_tests PRIVATE ZL_GERMAN_MO="${_de_mo}")
  endif()
  enable_testing()
  add_test(NAME unit COMMAND zl_unit_tests)
endif()

foreach(_extra tools bench fuzz)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${_extra}/CMakeLists.txt)
    add_subdirectory(${_extra})
  endif()
endforeach()
