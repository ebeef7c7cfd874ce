# Adds every .cpp file in and below the current folder to a target.
function(add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Adds each sub-folder that has a CMakeLists.txt.
function(add_each_subdirectory)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        get_filename_component(folder "${list}" DIRECTORY)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# add_folder_tests(NAME LIBRARIES lib... [RENDERS]): the current folder's sources as one test program.
# RENDERS turns leak detection off, because the graphics driver leaks.
function(add_folder_tests name)
    cmake_parse_arguments(ARG "RENDERS" "" "LIBRARIES" ${ARGN})
    add_executable(${name})
    add_folder_sources(${name})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    # Optimising the assertion macros takes far longer than running them.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    if(ARG_RENDERS)
        set(properties PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()
