# Sourced by the printing test and benchmark: starts a private CUPS scheduler of their own
# (its own configuration, spool and socket in a temporary folder; CUPS_SERVER points at it, a
# system CUPS is never touched) with PDF-saving queues: "a4" (the default), "letter", a
# "stopped" queue and a "rejecting" one. Their PDFs go to $dir/out/<queue>.pdf. stop_cupsd
# stops the scheduler; stop_cups, which the EXIT trap runs, also removes the folder.

for tool in cupsd lpadmin cupsdisable cupsreject; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

dir=$(mktemp -d /tmp/dolls-cups.XXXXXX)
chmod 755 "$dir"
mkdir -p "$dir"/{spool/tmp,state,cache,log,out,ppd}
chmod 777 "$dir/out"
cupsd_pid=
stop_cupsd() { if [ -n "$cupsd_pid" ]; then kill "$cupsd_pid" 2>/dev/null; wait "$cupsd_pid" 2>/dev/null || true; fi; cupsd_pid=; }
stop_cups() { stop_cupsd; rm -rf "$dir"; }
trap stop_cups EXIT

cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
StateDir $dir/state
CacheDir $dir/cache
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
Sandboxing Relaxed
CONF

export CUPS_SERVER=$dir/cups.sock
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 50); do [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpstat -r >/dev/null || { echo "FAIL: the private scheduler did not start" >&2; cat "$dir/log/error_log" >&2; exit 1; }

ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -f "$ppd" ] || { echo "FAIL: $ppd is missing (cups-filters)" >&2; exit 1; }
add_queue() { lpadmin -p "$1" -E -v "file://$dir/out/$1.pdf" -P "${3:-$ppd}" -o "PageSize=$2" 2>/dev/null; }
# A driver whose A4 printable area has a different margin on every side (left 10, bottom 20,
# right 30 and top 40 points), so that margins turned the wrong way show.
uneven_ppd=$dir/uneven.ppd
sed 's|^\*ImageableArea A4/\([^:]*\): ".*"|*ImageableArea A4/\1: "10 20 565 802"|' "$ppd" >"$uneven_ppd"
grep -q '^\*ImageableArea A4/.*"10 20 565 802"' "$uneven_ppd" || { echo "FAIL: could not make the uneven driver" >&2; exit 1; }
export DOLLS_CUPS_UNEVEN_PPD=$uneven_ppd DOLLS_CUPSD_PID=$cupsd_pid
add_queue a4 A4
add_queue letter Letter
add_queue stopped A4
add_queue rejecting A4
add_queue uneven A4 "$uneven_ppd"
lpadmin -d a4
cupsdisable stopped
cupsreject rejecting

