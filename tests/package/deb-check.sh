#!/usr/bin/env bash
# Checks of the Debian package. Usage: deb-check.sh STEP BUILD_DIR VERSION
#   build     makes the package into BUILD_DIR/package-test with cpack
#   contents  every file in its place, with owner, mode and stripped binaries
#   docs      the metainfo, desktop entry and scheme file type validate, the man pages render
#             without warnings
#   depends   Depends names every library the programs load and what they need
#             beside it, and apt can resolve it
#   lintian   no error from lintian (its warnings are printed)
#   start     the extracted programs export a sheet and start the window
#   usage     --version and --help of the extracted exporter, and the man
#             pages name every option --help lists
set -euo pipefail
step=$1
build=$(realpath "$2")
version=$3
out="$build/package-test"
deb="$out/lorvane_${version}_$(dpkg --print-architecture).deb"

source "$(dirname "${BASH_SOURCE[0]}")/../support/program-checks.sh"

# A fresh temporary folder for the steps that unpack the package.
extract() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    dpkg-deb -x "$deb" "$work/root"
}

if [ "$step" = build ]; then
    rm -rf "$out"
    (cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$out" >"$out.log" 2>&1) ||
        { cat "$out.log" >&2; fail "cpack did not build the package"; }
    [ -s "$deb" ] || fail "$deb not made"
    exit 0
fi
[ -s "$deb" ] || fail "$deb missing: the step 'build' did not run"

case "$step" in
contents)
    listing=$(dpkg-deb -c "$deb")
    for file in usr/bin/lorvane usr/bin/lorvane-export \
        usr/share/lorvane/Version.txt usr/share/lorvane/60-lorvane-fonts.conf \
        usr/share/lorvane/regions/DE-BY.hsc usr/share/lorvane/regions/AT.hsc \
        usr/share/applications/lorvane.desktop usr/share/mime/packages/lorvane.xml \
        usr/share/icons/hicolor/scalable/apps/lorvane.svg \
        usr/share/metainfo/de.lorvane.lorvane.metainfo.xml \
        usr/share/man/man1/lorvane.1.gz usr/share/man/man1/lorvane-export.1.gz \
        usr/share/man/de/man1/lorvane.1.gz usr/share/man/de/man1/lorvane-export.1.gz \
        usr/share/doc/lorvane/copyright usr/share/doc/lorvane/changelog.gz; do
        grep -qE " \./$file( |$)" <<<"$listing" || fail "$file not in the package"
    done
    regions=$(grep -c '/usr/share/lorvane/regions/.*\.hsc$' <<<"$listing")
    [ "$regions" = 17 ] || fail "$regions region schemes in the package, not 17"
    # fontconfig reads /etc/fonts/conf.d: the rules are linked in from /usr.
    grep -qF "./etc/fonts/conf.d/60-lorvane-fonts.conf -> /usr/share/lorvane/60-lorvane-fonts.conf" \
        <<<"$listing" || fail "the font rules are not linked into /etc/fonts/conf.d"
    # Nothing from the build machine: only /usr and the font link, all root's.
    awk '{print $6}' <<<"$listing" | grep -vE '^\./($|usr/|etc/$|etc/fonts/$|etc/fonts/conf\.d/)' &&
        fail "files outside /usr and /etc/fonts/conf.d"
    awk '$2 != "root/root"' <<<"$listing" | grep . && fail "files not owned by root"
    awk '$1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x"' <<<"$listing" | grep . &&
        fail "programs not mode 755"
    awk '$1 ~ /^-/ && $6 ~ /^\.\/usr\/share\// && $1 != "-rw-r--r--"' <<<"$listing" | grep . &&
        fail "data files not mode 644"
    awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' <<<"$listing" | grep . && fail "folders not mode 755"

    extract
    for program in lorvane lorvane-export; do
        file "$work/root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
    done
    for page in "$work"/root/usr/share/man/{,de/}man1/*.gz; do
        gzip -t "$page" || fail "$page is not gzip"
    done
    ;;
docs)
    extract
    root="$work/root"
    metainfo="$root/usr/share/metainfo/de.lorvane.lorvane.metainfo.xml"
    appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
    # The tree: the metainfo's launchable is the desktop entry beside it.
    appstreamcli validate-tree --no-net "$root" || fail "the installed tree does not validate"
    grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo lacks release $version"
    desktop-file-validate "$root/usr/share/applications/lorvane.desktop" ||
        fail "the desktop entry does not validate"
    check_scheme_file_type "$root/usr/share" "$work"
    for page in "$root"/usr/share/man/{,de/}man1/*.gz; do
        name=${page#"$root"/}
        zcat "$page" | grep -qF "Lorvane $version" || fail "$name lacks the version $version"
        warnings=$(zcat "$page" | groff -ww -man -Tutf8 -z 2>&1)
        [ -z "$warnings" ] || fail "$name: $warnings"
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$name: $warnings"
    done
    ;;
depends)
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    has() { tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$1"; }
    # Loaded by Qt or named by the font rules, out of dpkg-shlibdeps' sight.
    for package in libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n libcups2 fontconfig fonts-wine \
        fonts-liberation2 fonts-dejavu-core; do
        has "$package" || fail "Depends lacks $package"
    done
    # Every library a program links to comes from a package Depends names.
    extract
    for program in lorvane lorvane-export; do
        binary="$work/root/usr/bin/$program"
        for soname in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
            # The dynamic loader is listed by its path alone.
            library=$(ldd "$binary" | awk -v so="$soname" '$1 == so {print $3}
                $1 ~ "/" so "$" {print $1}' | head -n1)
            [ -n "$library" ] || fail "$program: $soname not found"
            library=$(realpath "$library")
            # dpkg knows some libraries by their path before /lib joined /usr/lib.
            package=$(dpkg -S "$library" 2>/dev/null || dpkg -S "${library#/usr}" 2>/dev/null) ||
                fail "no package holds $library"
            package=$(head -n1 <<<"$package" | cut -d: -f1)
            has "$package" || fail "$program needs $soname from $package, which Depends lacks"
        done
    done
    # apt finds every dependency (a simulation: the system is not changed).
    apt-get -o Debug::NoLocking=1 --simulate install "$deb" >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; fail "apt cannot install the package"; }
    grep -q '^Inst lorvane ' "$work/apt.log" || { cat "$work/apt.log" >&2; fail "apt would not install lorvane"; }
    ;;
lintian)
    report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
    [ -z "$report" ] || echo "$report"
    if grep -q '^E:' <<<"$report"; then fail "lintian reports errors"; fi
    ;;
start)
    extract
    check_programs_start "$work/root/usr/bin" "$work" packaged
    ;;
usage)
    extract
    exporter="$work/root/usr/bin/lorvane-export"
    shown=$("$exporter" --version) || fail "--version exits with $?"
    [ "$shown" = "lorvane-export $version" ] || fail "--version prints '$shown'"
    help=$("$exporter" --help) || fail "--help exits with $?"
    options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
    [ -n "$options" ] || fail "--help lists no options"
    for page in "$work"/root/usr/share/man/{,de/}man1/lorvane-export.1.gz; do
        text=$(zcat "$page" | sed 's/\\-/-/g')
        for option in $options; do
            grep -qF -- "$option" <<<"$text" || fail "${page#"$work"/root} lacks $option"
        done
    done
    ;;
*)
    fail "unknown step $step"
    ;;
esac
