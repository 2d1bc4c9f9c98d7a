# The portable folder of the Windows build, complete: Zebrulka.exe and the data that
# src/ and data/ stage, with the Qt DLLs and plugins it loads and MinGW's runtime
# beside it, all stripped. The target zebrulka_zip packs it into
# Zebrulka-<version>-windows-x64.zip with the folder Zebrulka\ inside.
set(zebrulka_qt_dll Qt6::Core Qt6::Gui Qt6::Widgets)
set(zebrulka_qt_wtyczki
  Qt6::QWindowsIntegrationPlugin platforms
  Qt6::QWindowsVistaStylePlugin styles)

set(polecenia "")
set(kopie "")
foreach(cel IN LISTS zebrulka_qt_dll)
  list(APPEND polecenia COMMAND ${CMAKE_STRIP} --strip-unneeded -o
    ${ZEBRULKA_PORTABLE_DIR}/$<TARGET_FILE_NAME:${cel}> $<TARGET_FILE:${cel}>)
endforeach()
while(zebrulka_qt_wtyczki)
  list(POP_FRONT zebrulka_qt_wtyczki cel folder)
  list(APPEND polecenia
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZEBRULKA_PORTABLE_DIR}/${folder}
    COMMAND ${CMAKE_STRIP} --strip-unneeded -o
      ${ZEBRULKA_PORTABLE_DIR}/${folder}/$<TARGET_FILE_NAME:${cel}> $<TARGET_FILE:${cel}>)
endwhile()
foreach(dll IN LISTS ZEBRULKA_MINGW_DLL)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE sciezka OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${sciezka}")
    find_file(sciezka_${dll} ${dll} PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH)
    set(sciezka ${sciezka_${dll}})
  endif()
  if(NOT EXISTS "${sciezka}")
    message(FATAL_ERROR "MinGW's ${dll} not found")
  endif()
  list(APPEND polecenia COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${ZEBRULKA_PORTABLE_DIR}/${dll} ${sciezka})
endforeach()

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/biblioteki.stamp
  ${polecenia}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/biblioteki.stamp
  DEPENDS ${zebrulka_qt_dll} Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin
  COMMENT "Copying Qt and the MinGW runtime beside Zebrulka.exe")
add_custom_target(zebrulka_biblioteki ALL DEPENDS ${CMAKE_BINARY_DIR}/biblioteki.stamp)
add_dependencies(zebrulka zebrulka_biblioteki)

set(ZEBRULKA_ZIP ${CMAKE_BINARY_DIR}/Zebrulka-${PROJECT_VERSION}-windows-x64.zip)
add_custom_target(zebrulka_zip
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZEBRULKA_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZEBRULKA_ZIP} --format=zip Zebrulka
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS zebrulka zebrulka_data zebrulka_biblioteki
  COMMENT "Packing ${ZEBRULKA_ZIP}")

# The executable's icon (the game's icon pictures, 32 x 32 with 256 colours among them),
# version block and manifest.
enable_language(RC)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZEBRULKA_ICO ${CMAKE_BINARY_DIR}/Zebrulka.ico)
set(zebrulka_ikony "")
foreach(bok 16 32 48 256)
  list(APPEND zebrulka_ikony ${PROJECT_SOURCE_DIR}/data/Obrazki/ikona${bok}.png)
endforeach()
execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/ikona-ico.py ${ZEBRULKA_ICO} ${zebrulka_ikony}
  COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zebrulka_ikony} ${PROJECT_SOURCE_DIR}/cmake/ikona-ico.py)
set(ZEBRULKA_MANIFEST ${PROJECT_SOURCE_DIR}/cmake/Zebrulka.manifest)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Zebrulka.rc.in ${CMAKE_BINARY_DIR}/Zebrulka.rc @ONLY)
target_sources(zebrulka PRIVATE ${CMAKE_BINARY_DIR}/Zebrulka.rc)
