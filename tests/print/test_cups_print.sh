#!/usr/bin/env bash
# One print through a real CUPS queue: a private cupsd (its own folders and socket,
# nothing of the system's configuration touched) with a cups-pdf virtual printer,
# then tst_cups_print prints to it and reads back the jobs that arrive.
# Args: path of the penmark binary, tests/data. Exit 77: skipped (no cupsd, cups-pdf or root).
set -u
penmark=$1
client="$(dirname "$penmark")/tests/tst_cups_print"
[ -x "$client" ] || { echo "no $client"; exit 77; }
command -v cupsd >/dev/null || [ -x /usr/sbin/cupsd ] || { echo "cupsd is not installed"; exit 77; }
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "printer-driver-cups-pdf is not installed"; exit 77; }
[ "$(id -u)" = 0 ] || { echo "cupsd and its cups-pdf backend need root here"; exit 77; }
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -1)
[ -n "$ppd" ] || { echo "no cups-pdf PPD"; exit 77; }

work=$(mktemp -d /tmp/penmark-cups.XXXXXX)
chmod 755 "$work"
mkdir -p "$work"/{etc/ppd,spool,cache,state,tmp,log,out,pdf-spool}
chmod 1777 "$work/tmp" "$work/out" "$work/pdf-spool"
chown root:lp "$work/spool" && chmod 710 "$work/spool"
socket="$work/cups.sock"
queue=PenmarkTest

cat > "$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
CONF
cat > "$work/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel ${PENMARK_CUPS_LOGLEVEL:-warn}
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
# cups-pdf reads the configuration named after its queue from its own folder; this one
# file, for this queue alone, is the only thing the test puts outside its folder.
pdfconf=/etc/cups/cups-pdf-$queue.conf
[ -e "$pdfconf" ] && { echo "$pdfconf exists already"; rm -rf "$work"; exit 77; }
trap 'rm -f "$pdfconf"; rm -rf "$work"' EXIT
cat > "$pdfconf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/pdf-spool
Label 1
Grp root
UserUMask 0000
Log $work/log
CONF

/usr/sbin/cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
cleanup() {
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
    rm -rf "$work"
    rm -f "$pdfconf"
}
trap cleanup EXIT
export CUPS_SERVER=$socket
for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "cupsd did not start:"; cat "$work/log/error_log" 2>/dev/null; exit 77; }

if ! lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd"; then
    echo "cannot add the cups-pdf queue"; cat "$work/log/error_log"; exit 1
fi
lpadmin -d "$queue"
cupsenable "$queue" 2>/dev/null; cupsaccept "$queue" 2>/dev/null
# A second queue, only to be chosen in the printer setup; nothing is printed on it.
other=PenmarkOther
lpadmin -p "$other" -E -v "cups-pdf:/$other" -P "$ppd" || { echo "cannot add the second queue"; exit 1; }

PENMARK_CUPS_QUEUE=$queue PENMARK_CUPS_OTHER=$other PENMARK_CUPS_OUT=$work/out QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$client"
status=$?
if [ $status -ne 0 ]; then
    echo "--- jobs"; lpstat -W all -o 2>&1 | tail -5
    echo "--- cupsd error log"; tail -60 "$work/log/error_log" 2>/dev/null
    echo "--- cups-pdf log"; cat "$work/log/"cups-pdf* 2>/dev/null | tail -40
fi
exit $status
