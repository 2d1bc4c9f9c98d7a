#!/bin/sh
# Builds the Debian package with CPack (what make package does) into a folder of
# its own and checks what dpkg-deb shows of it: the section, dependencies that are
# runtime packages only (no -dev), the font it loads, and the installed layout.
#   tests/e2e/pakiet.sh <build folder>
set -eu
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; fail "cpack"; }
set -- "$tmp"/zebrulka_*_*.deb
[ -f "$1" ] || fail "no zebrulka_<version>_<arch>.deb in $(ls "$tmp")"
deb=$1
echo "pakiet: $(basename "$deb")"

info=$(dpkg-deb --info "$deb")
echo "$info" | sed -n '/Package:/,$p'
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
[ -n "$depends" ] || fail "no Depends"
echo "$depends" | tr ',' '\n' | grep -q -- '-dev\b' && fail "a -dev package in Depends: $depends"
for p in fonts-wine libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libc6; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$p\b" || fail "$p missing from Depends: $depends"
done
# Debian's own triggers refresh the menu and icon caches: no scripts of ours.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq 'postinst|prerm|postrm|preinst' && fail "maintainer scripts"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for f in ./usr/bin/zebrulka ./usr/share/zebrulka/Kamienie/Drewno/g0.bmp ./usr/share/zebrulka/Tla/Piasek.bmp \
  ./usr/share/zebrulka/Dzwieki/win.wav ./usr/share/zebrulka/Pomoc.html ./usr/share/zebrulka/Help.html \
  ./usr/share/applications/org.example.zebrulka.desktop ./usr/share/metainfo/org.example.zebrulka.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.example.zebrulka.svg \
  ./usr/share/icons/hicolor/256x256/apps/org.example.zebrulka.png ./usr/share/man/man6/zebrulka.6; do
  echo "$contents" | grep -qx "$f" || fail "$f not in the package"
done
echo "$contents" | grep -q '/zebrulka/libzebrulka_dzwiek.so$' || fail "the sound module is not in the package"
echo "$contents" | grep -q 'Zebrulka.ini' && fail "a settings file in the package"
echo "pakiet: passed"
