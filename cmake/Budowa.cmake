# What every build of the game's sources shares: the game itself and the screenshot
# tool, which builds them again in a tree of its own.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Platforma.cmake)
if(NOT WIN32)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Multimedia)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-keysyms xcb-randr)
  set(ZEBRULKA_BIBLIOTEKI_SYSTEMU PkgConfig::XCB)
endif()

add_compile_options(-Wall -Wextra)

# The game runs from a portable folder: the executable with its data beside it.
set(ZEBRULKA_PORTABLE_DIR ${CMAKE_BINARY_DIR}/Zebrulka)

# Installed, it keeps the usual layout of a prefix; the program finds its data and
# its sound module relative to its own folder, so a moved prefix works too.
include(GNUInstallDirs)
set(ZEBRULKA_DATADIR ${CMAKE_INSTALL_DATADIR}/zebrulka)
set(ZEBRULKA_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/zebrulka)
# Debian keeps private libraries under the multiarch folder whatever the prefix;
# there the package needs no ldconfig call either.
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(ZEBRULKA_MODULEDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/zebrulka)
endif()
file(RELATIVE_PATH ZEBRULKA_DANE_OD_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${ZEBRULKA_DATADIR})
file(RELATIVE_PATH ZEBRULKA_MODULY_OD_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${ZEBRULKA_MODULEDIR})
get_filename_component(ZEBRULKA_KATALOG_BIN ${CMAKE_INSTALL_BINDIR} NAME)

# The one application id: the desktop entry, the icons, the metadata and the
# window's class all carry it. The domain is the about dialog's placeholder.
set(ZEBRULKA_APP_ID org.example.zebrulka)
set(ZEBRULKA_HOMEPAGE http://zebrulka.example.org) # the about dialog's product link


if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/Windows.cmake)
endif()
