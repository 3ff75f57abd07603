# Helpers shared by every module's CMakeLists.
#
# Sources of a module are collected by glob so that several people can add files to one
# module without touching the same list; CONFIGURE_DEPENDS re-globs on every build.

set(TARVIK_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# tarvik_watch_sources(<target> <files...>)
# Automatic moc's Ninja rule reruns only when a file it has already seen changes, so a header
# that a re-glob adds would get no moc file. When the globbed list changed since the last
# configure, the target's moc stamp is dropped and moc rescans on the next build.
function(tarvik_watch_sources target)
  set(_seen ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}_globbed.txt)
  set(_before "")
  if(EXISTS ${_seen})
    file(READ ${_seen} _before)
  endif()
  if(NOT _before STREQUAL "${ARGN}")
    file(WRITE ${_seen} "${ARGN}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# tarvik_module_sources(<out-var> <dir>): every .cpp/.h directly in <dir>.
function(tarvik_module_sources out dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# tarvik_add_test(<name> [CORE] DIR <dir> LIBS <libs...>)
# One GoogleTest binary per module, built from every *.cpp in <dir>, run offscreen by CTest,
# which lists each test case as "<name>.<Suite>.<Case>" so a failure names its case.
# CORE: the engine's main (a QCoreApplication), and every link is checked to need no Qt
# Widgets; otherwise the widget main. Files under <dir>/resources are compiled into the
# binary under ":/tests/".
function(tarvik_add_test name)
  cmake_parse_arguments(T "CORE" "DIR" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${T_DIR}/*.cpp ${T_DIR}/*.h)
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(NOT _src)
    return()
  endif()
  file(GLOB _all CONFIGURE_DEPENDS ${T_DIR}/*.cpp ${T_DIR}/*.h)
  add_executable(${name} ${_all})
  tarvik_watch_sources(${name} ${_all})
  # A test's own resources (<dir>/resources/...) appear under ":/tests/...".
  file(GLOB_RECURSE _res CONFIGURE_DEPENDS ${T_DIR}/resources/*)
  if(_res)
    qt_add_resources(${name} "${name}_resources" PREFIX "/tests" BASE ${T_DIR}/resources
      FILES ${_res})
  endif()
  if(T_CORE)
    target_link_libraries(${name} PRIVATE tarvik_test_core_main ${T_LIBS})
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:${name}> -P ${TARVIK_CMAKE_DIR}/CheckNoWidgets.cmake
      VERBATIM)
  else()
    target_link_libraries(${name} PRIVATE tarvik_test_widget_main ${T_LIBS})
  endif()
  # Cases are listed when CTest starts, so building runs no test binary.
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FATAL_WARNINGS=0" TIMEOUT 300)
endfunction()

# tarvik_add_layer(<target> DIR <dir> LIBS <libs...>)
# A static library of the application's internal layer in <dir> (so tests can link it);
# an empty interface library while the folder holds no source yet.
function(tarvik_add_layer target)
  cmake_parse_arguments(L "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${L_DIR}/*.cpp ${L_DIR}/*.h)
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(_src)
    file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${L_DIR}/*.cpp ${L_DIR}/*.h)
    add_library(${target} STATIC ${_all})
    tarvik_watch_sources(${target} ${_all})
    target_include_directories(${target} PUBLIC ${L_DIR})
    target_link_libraries(${target} PUBLIC ${L_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${L_DIR})
    target_link_libraries(${target} INTERFACE ${L_LIBS})
  endif()
endfunction()

# tarvik_add_page_layer(<target> DIR <dir> LIBS <libs...>)
# A layer of pages (catalogs, editors, journal, reports): a layer as above, appended to the
# caller's TARVIK_PAGE_LAYERS, the list the executable and its section list's test link.
function(tarvik_add_page_layer target)
  tarvik_add_layer(${target} ${ARGN})
  set(TARVIK_PAGE_LAYERS ${TARVIK_PAGE_LAYERS} ${target} PARENT_SCOPE)
endfunction()

# tarvik_add_shared(<target> DIR <dir> PUBLIC_LIBS <...> PRIVATE_LIBS <...>)
# One of the shared libraries (Rowgate, TarvikHelpers, TarvikPlatform) from every source in <dir>.
function(tarvik_add_shared target)
  cmake_parse_arguments(L "" "DIR" "PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  if(_src)
    file(GLOB _all CONFIGURE_DEPENDS ${L_DIR}/*.cpp ${L_DIR}/*.h)
    add_library(${target} SHARED ${_all})
    tarvik_watch_sources(${target} ${_all})
    target_include_directories(${target} PUBLIC ${L_DIR})
    target_link_libraries(${target} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${L_DIR})
    target_link_libraries(${target} INTERFACE ${L_PUBLIC_LIBS})
  endif()
endfunction()
