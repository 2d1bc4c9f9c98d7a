# The Windows build: a portable folder only (Zebrulka.exe with its data and the Qt it
# needs beside it), cross-built with cmake/mingw-w64-x86_64.cmake against the Qt of
# scripts/windows-qt. Sound goes through winmm, the hot key through user32.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
set(ZEBRULKA_BIBLIOTEKI_SYSTEMU winmm)

# Never installed: no folder can bear a name with a colon, so the game never takes
# its folder for a prefix's bin/ and keeps everything beside the executable.
set(ZEBRULKA_KATALOG_BIN ":")

# The C++ and threads runtime of MinGW lie beside the executable in the portable folder.
set(ZEBRULKA_MINGW_DLL libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
