# velkor_library(<name> SOURCES ... LIBS ... [PRIVATE_LIBS ...])
# One static library per subsystem; headers are included as "<subsystem>/<File>.h"
# from src/. LIBS are what the headers need, PRIVATE_LIBS what only the
# sources use.
function(velkor_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LIBS})
  endif()
endfunction()

# velkor_test(<name> SOURCES ... LIBS ...)
# One GoogleTest executable per subsystem; the test data folder is handed over
# as VELKOR_TEST_DATA and the sample databases as VELKOR_SAMPLE_DATA.
function(velkor_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} velkor_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VELKOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    VELKOR_SAMPLE_DATA="${CMAKE_SOURCE_DIR}/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    # A hang is a failure, not a wait: damaged-file tests rely on this.
    TIMEOUT 120)
endfunction()
