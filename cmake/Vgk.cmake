# One library per folder: its sources are the .cpp files of the folder itself; tests/ holds
# the folder's one GoogleTest executable. Folders only declare what they link, and WHOLE_GAME
# when their tests run the whole game.
include(GoogleTest)

function(vgk_library name)
  cmake_parse_arguments(ARG "WHOLE_GAME" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests AND BUILD_TESTING)
    add_executable(${name}_tests ${tests} ${PROJECT_SOURCE_DIR}/cmake/HeadlessTestMain.cpp)
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE
      VGK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests"
      VGK_BIN_DIR="${VGK_BIN_DIR}")
    # Tests that run the whole game, which the sanitizers slow about tenfold, get more time there;
    # they start first, so that the longest do not begin last on a fresh build without timings.
    if(ARG_WHOLE_GAME AND VGK_SANITIZE)
      gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1200 LABELS whole_game COST 100)
    elseif(ARG_WHOLE_GAME)
      gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES COST 100)
    else()
      gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
    endif()
  endif()
endfunction()
