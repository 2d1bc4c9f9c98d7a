# The Windows build's tests: the programs of model/, storage/ and platform/ that the
# Windows forms of their units share with Linux or stand in for, cross-built and run
# under Wine by CTest (tests/windows/wine-run is the emulator). All carry the label
# "windows". The game itself is tested end to end by tests/e2e/windows.py, which
# scripts/windows-test runs on the zip's folder.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-run)

# What the test programs load: Qt's DLLs and MinGW's runtime.
get_target_property(zebrulka_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(zebrulka_qt_bin ${zebrulka_qtcore} DIRECTORY)
# Separated by colons here, as CTest's environment lists take semicolons for themselves.
set(ZEBRULKA_WINEPATH ${zebrulka_qt_bin})
foreach(dll IN LISTS ZEBRULKA_MINGW_DLL)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE sciezka OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(katalog ${sciezka} DIRECTORY)
  get_filename_component(katalog ${katalog} REALPATH)
  string(APPEND ZEBRULKA_WINEPATH ":${katalog}")
endforeach()
set(ZEBRULKA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)

# Units with no Windows form to test here: the font loader's fontconfig, and the X11
# hot key (its Windows form has a test of its own).
set(ZEBRULKA_TYLKO_LINUX platform/tst_Czcionka.cpp platform/tstx_SkrotGlobalny.cpp)

file(GLOB TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/model/tst_*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/storage/tst_*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/tst_*.cpp)
zebrulka_wybierz_platforme(TEST_SOURCES)
foreach(wykluczony IN LISTS ZEBRULKA_TYLKO_LINUX)
  list(REMOVE_ITEM TEST_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${wykluczony})
endforeach()

foreach(source IN LISTS TEST_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  set(target ${folder}_${name})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE zebrulka_${folder} Qt6::Test)
  target_compile_definitions(${target} PRIVATE ZEBRULKA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(srodowisko "QT_QPA_PLATFORM=offscreen;ZEBRULKA_WINEPREFIX=${ZEBRULKA_WINEPREFIX}")
  list(APPEND srodowisko "ZEBRULKA_WINEPATH=${ZEBRULKA_WINEPATH}")
  if(name STREQUAL "tst_Regionalne_win")
    # Wine's locale follows the process's: once Polish, once not.
    foreach(jezyk pl en)
      set(lokalizacja C.UTF-8)
      if(jezyk STREQUAL "pl")
        set(lokalizacja pl_PL.UTF-8)
      endif()
      add_test(NAME ${target}_${jezyk} COMMAND ${target} -o ${CMAKE_CURRENT_BINARY_DIR}/${target}_${jezyk}.txt,txt)
      set_tests_properties(${target}_${jezyk} PROPERTIES LABELS windows TIMEOUT 300 ENVIRONMENT
        "${srodowisko};LC_ALL=${lokalizacja};LANG=${lokalizacja};ZEBRULKA_JEZYK_SYSTEMU=${jezyk}")
    endforeach()
    continue()
  endif()
  add_test(NAME ${target} COMMAND ${target} -o ${CMAKE_CURRENT_BINARY_DIR}/${target}.txt,txt)
  set_tests_properties(${target} PROPERTIES LABELS windows TIMEOUT 300 ENVIRONMENT "${srodowisko}")
endforeach()

# The game itself under Wine, from the complete portable folder (zebrulka_biblioteki
# puts the DLLs beside it), in both languages; screenshots go to zrzuty/.
add_test(NAME e2e_windows
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/with-xvfb /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows.py
    ${ZEBRULKA_PORTABLE_DIR} ${ZEBRULKA_WINEPREFIX} ${CMAKE_BINARY_DIR}/zrzuty)
set_tests_properties(e2e_windows PROPERTIES LABELS windows TIMEOUT 300)
