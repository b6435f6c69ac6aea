# Shell checks shared by the install and package tests; sourced, not run.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the programs in BIN_DIR from a fresh folder below WORK that holds none
# of their data: the exporter must make a page, the window must keep running
# until it is stopped. WHAT names the programs in failures ("installed").
check_programs_start() {
    local bin=$1 work=$2 what=$3 status
    mkdir -p "$work/elsewhere"
    cd "$work/elsewhere"
    "$bin/lorvane-export" --year 2024 --months 1 --output x.pdf || fail "the $what exporter failed"
    pdftotext x.pdf - | grep -qF "JANUAR 2024" || fail "the $what exporter's page lacks JANUAR 2024"
    # timeout's status 124 is the window still running; a crash on start (a
    # missing plugin, an unreadable resource) ends it early.
    set +e
    QT_QPA_PLATFORM=offscreen timeout 5 "$bin/lorvane" >"$work/lorvane.log" 2>&1
    status=$?
    set -e
    [ "$status" = 124 ] || { cat "$work/lorvane.log" >&2; fail "$what lorvane ended with status $status"; }
}

# The file type of calendar schemes under SHARE (an installed share/ folder):
# the database shared-mime-info builds from it knows *.csc, and the desktop
# entry opens that type with the file it is given.
check_scheme_file_type() {
    local share=$1 work=$2
    [ -s "$share/mime/packages/lorvane.xml" ] || fail "mime/packages/lorvane.xml not installed"
    mkdir -p "$work/mime/packages"
    cp "$share/mime/packages/lorvane.xml" "$work/mime/packages/"
    update-mime-database "$work/mime" 2>"$work/mime.log" ||
        { cat "$work/mime.log" >&2; fail "update-mime-database refuses lorvane.xml"; }
    grep -qF ':application/x-lorvane-scheme:*.csc' "$work/mime/globs2" ||
        fail "the mime database does not map *.csc to application/x-lorvane-scheme"
    local desktop="$share/applications/lorvane.desktop"
    grep -qxF "MimeType=application/x-lorvane-scheme;" "$desktop" ||
        fail "the desktop entry does not declare application/x-lorvane-scheme"
    grep -qxF "Exec=lorvane %f" "$desktop" || fail "the desktop entry does not pass the file"
}
