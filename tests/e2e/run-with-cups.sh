#!/usr/bin/env bash
# Runs a command with a CUPS server that offers the two test queues:
#   LorvanePDF      cups-pdf, writes <job title>-job_<id>.pdf (spaces and
#                   colons as "_") into $LORVANE_CUPS_PDF_DIR
#   LorvaneBorders  PostScript into /tmp/lorvane-borders.ps, A4 with unprintable
#                   borders left 5, top 15, right 10, bottom 10 mm
# Starts cupsd when none is running (and stops it again afterwards, also on
# failure); exports LORVANE_CUPS=1 when both queues are ready. The command's
# exit code is the script's.
#   tests/e2e/run-with-cups.sh ctest --test-dir build --output-on-failure
set -uo pipefail

if (($# == 0)); then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
# Under /var/spool/cups-pdf, where AppArmor lets the cups-pdf backend write.
pdf_dir=/var/spool/cups-pdf/lorvane
borders_file=/tmp/lorvane-borders.ps
cupsd_pid=

say() { echo "run-with-cups: $*" >&2; }

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

stop_cupsd() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
    cupsd_pid=
  fi
}
trap stop_cupsd EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Sets "KEY VALUE" in a CUPS-style configuration file: replaces the active
# lines of that key, or appends one.
set_conf() {
  local file=$1 key=$2 value=$3
  grep -Eq "^${key}[[:space:]]+${value}\$" "$file" && return 0
  if grep -Eq "^${key}[[:space:]]" "$file"; then
    sed -i -E "s|^${key}[[:space:]].*|${key} ${value}|" "$file"
  else
    echo "${key} ${value}" >>"$file"
  fi
}

# lpadmin, quiet about the deprecation of PPD files unless it fails.
admin() {
  local out
  out=$(lpadmin "$@" 2>&1) || { say "lpadmin $*: $out"; return 1; }
}

setup() {
  if [ "$(id -u)" -ne 0 ]; then
    scheduler_running && lpstat -p LorvanePDF >/dev/null 2>&1 &&
      lpstat -p LorvaneBorders >/dev/null 2>&1 && return 0
    say "not root and the test queues are missing: print tests will be skipped"
    return 1
  fi
  for tool in /usr/sbin/cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null || { say "$tool missing (scripts/install-deps.sh)"; return 1; }
  done
  [ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] ||
    { say "cups-pdf missing (scripts/install-deps.sh)"; return 1; }

  # cups-files.conf is read at start only; the cups-pdf backend reads its
  # file for every job.
  set_conf /etc/cups/cups-files.conf FileDevice Yes
  set_conf /etc/cups/cups-pdf.conf Out "$pdf_dir"
  mkdir -p "$pdf_dir"
  chmod 1777 "$pdf_dir"

  if ! scheduler_running; then
    mkdir -p /run/cups
    # Its messages go to /var/log/cups/error_log.
    /usr/sbin/cupsd -f </dev/null >/dev/null 2>&1 &
    cupsd_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do
      scheduler_running && break
      kill -0 "$cupsd_pid" 2>/dev/null || { cupsd_pid=; break; }
      sleep 0.1
    done
    if ! scheduler_running; then
      say "cupsd did not start"
      stop_cupsd
      return 1
    fi
  fi

  admin -p LorvanePDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    -o TitlePref=1 -o printer-error-policy=abort-job || return 1
  admin -p LorvaneBorders -E -v "file://$borders_file" -P "$here/LorvaneBorders.ppd" \
    -o printer-error-policy=abort-job || return 1
  # A machine without a default printer gets the PDF queue, so that printing
  # to "the default" never blocks on a missing device.
  if ! lpstat -d 2>/dev/null | grep -q "destination:"; then
    admin -d LorvanePDF || true
  fi
  return 0
}

if setup; then
  export LORVANE_CUPS=1
  export LORVANE_CUPS_PDF_DIR=$pdf_dir
  export LORVANE_CUPS_BORDERS_FILE=$borders_file
fi

"$@"
status=$?
stop_cupsd
exit $status
