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

# velkor_directory_targets(<out> <folder>...)
# The targets the folders define (folders without a CMakeLists.txt skipped).
function(velkor_directory_targets out)
  set(targets "")
  foreach(dir ${ARGN})
    if(EXISTS ${dir}/CMakeLists.txt)
      get_property(defined DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
      list(APPEND targets ${defined})
    endif()
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# velkor_forbid_links(TARGETS ... FORBIDDEN ...)
# Fails the configuration when one of TARGETS links one of FORBIDDEN, directly
# or through what it links. Private links count too: a static library's
# private links end up in every program that links it.
function(velkor_forbid_links)
  cmake_parse_arguments(ARG "" "" "TARGETS;FORBIDDEN" ${ARGN})
  foreach(start ${ARG_TARGETS})
    set(seen ${start})
    set(queue ${start})
    string(MAKE_C_IDENTIFIER "${start}" key)
    set(chain_${key} ${start})
    while(queue)
      list(POP_FRONT queue current)
      string(MAKE_C_IDENTIFIER "${current}" key)
      set(chain ${chain_${key}})
      get_target_property(aliased ${current} ALIASED_TARGET)
      if(aliased)
        set(current ${aliased})
      endif()
      get_target_property(imported ${current} IMPORTED)
      get_target_property(type ${current} TYPE)
      if(imported OR type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
      else()
        get_target_property(links ${current} LINK_LIBRARIES)
      endif()
      if(NOT links)
        continue()
      endif()
      foreach(entry ${links})
        # Plain names, names in $<LINK_ONLY:...> and in other generator
        # expressions; the markers of the folder a link was made in are no
        # names.
        if(entry MATCHES "^::@")
          continue()
        endif()
        string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)?" names "${entry}")
        foreach(name ${names})
          if(NOT TARGET ${name})
            continue()
          endif()
          get_target_property(real ${name} ALIASED_TARGET)
          if(NOT real)
            set(real ${name})
          endif()
          if(name IN_LIST ARG_FORBIDDEN OR real IN_LIST ARG_FORBIDDEN)
            string(REPLACE ";" " -> " path "${chain};${name}")
            message(FATAL_ERROR "${start} links ${name} (${path}). The page surface, the reports and the "
              "CSV formats build and test without widgets and windows: a window belongs in src/outputwindows, "
              "and what a report needs from a window moves down or is handed in.")
          endif()
          if(NOT real IN_LIST seen)
            list(APPEND seen ${real})
            list(APPEND queue ${real})
            string(MAKE_C_IDENTIFIER "${real}" key)
            set(chain_${key} ${chain} ${real})
          endif()
        endforeach()
      endforeach()
    endwhile()
  endforeach()
endfunction()
