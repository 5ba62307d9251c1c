#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the README's test command as a new player would: in a fresh minimal Debian of the
# release named (bookworm or trixie), made with debootstrap in build/fresh-roots/, on a
# clean clone of the last commit that belongs to a user of that system, with root
# installing the packages. Ends with the test command's own verdict line and its exit
# code. Runs as root, needs no display and reads nothing from standard input; whatever
# happens, the file systems it mounts into the root are unmounted and the processes left
# in it are stopped. The root is removed afterwards unless --keep is given; the test
# logs are kept in build/fresh-roots/RELEASE-logs/.
#   sudo bash scripts/in_fresh_root.sh trixie [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: bash scripts/in_fresh_root.sh bookworm|trixie [--keep]"
release="${1:-}"
case "$release" in
bookworm) name="Debian 12 (bookworm)" ;;
trixie) name="Debian 13 (trixie)" ;;
*)
    echo "$usage" >&2
    exit 2
    ;;
esac
keep=false
[ "${2:-}" = --keep ] && keep=true
if [ "$(id -u)" -ne 0 ]; then
    echo "Making a root and mounting into it needs root: run this as root." >&2
    exit 1
fi
exec </dev/null
unset DISPLAY WAYLAND_DISPLAY
. scripts/deps.sh
ensure_packages debootstrap git
mirror=http://deb.debian.org/debian
top="$PWD"
base="$top/build/fresh-roots"
root="$base/$release"
logs="$base/$release-logs"
checkout=/home/player/trivens
started=$SECONDS

# The mount points under the root, deepest last.
mounted() {
    awk -v root="$root" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts
}
# Stops the processes whose root is the root, then unmounts what is mounted in it, and
# refuses to go on while anything still is: removing the root must never reach the
# machine's own /dev.
release_root() {
    local pids=() link pid
    for link in /proc/[0-9]*/root; do
        pid="${link#/proc/}"
        pid="${pid%/root}"
        [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && pids+=("$pid")
    done
    if [ ${#pids[@]} -gt 0 ]; then
        kill -TERM "${pids[@]}" 2>/dev/null || true
        sleep 2
        kill -KILL "${pids[@]}" 2>/dev/null || true
    fi
    local point
    while read -r point; do
        umount "$point" 2>/dev/null || umount -l "$point"
    done < <(mounted | sort -r)
    if [ -n "$(mounted)" ]; then
        echo "Still mounted in $root:" >&2
        mounted >&2
        return 1
    fi
}
remove_root() {
    release_root && rm -rf --one-file-system "$root"
}
finish() {
    local code=$?
    if [ -d "$root$checkout/build/check/logs" ]; then
        rm -rf "$logs"
        cp -r "$root$checkout/build/check/logs" "$logs"
    fi
    if $keep; then
        release_root || code=1
    else
        remove_root || code=1
    fi
    exit "$code"
}

mkdir -p "$base"
[ ! -e "$root" ] || remove_root
trap finish EXIT
# A stop from outside (a time limit, Ctrl-C) ends the run through the same cleaning.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
echo "Making a fresh $name in $root"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$base/$release-debootstrap.log" 2>&1 || {
    tail -n 20 "$base/$release-debootstrap.log" >&2
    exit 1
}
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $release main
deb $mirror $release-updates main
deb http://deb.debian.org/debian-security $release-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The authorities this machine trusts besides Debian's (a proxy's, say), which the root's
# ca-certificates takes in when it is installed.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
# The machine's devices, with terminals and shared memory of the root's own; nothing
# mounted under the root's /dev reaches the machine's.
mount --bind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"

# A player of that system, with a clean clone of the commit, in a bare environment.
chroot "$root" useradd --create-home --shell /bin/bash player
git clone -q --no-local --no-checkout "$top" "$root$checkout"
git -C "$root$checkout" fetch -q "$top" HEAD
git -C "$root$checkout" checkout -q --detach FETCH_HEAD
commit="$(git -C "$root$checkout" rev-parse --short HEAD)"
chroot "$root" chown -R player:player "$checkout"
echo "Root ready in $((SECONDS - started)) s; running bash scripts/test.sh at $commit as root in player's checkout"
output="$base/$release-test-output.log"
code=0
# In the background, so that a stop is handled at once rather than when the tests end.
(chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root TERM=dumb bash -c "cd $checkout && bash scripts/test.sh" 2>&1 | tee "$output") &
wait $! || code=$?
echo
echo "$name, fresh root, $((SECONDS - started)) s in all:"
grep -E '^(PASSED|FAILED)' "$output" | tail -n 1 || echo "FAILED: the test command gave no verdict (exit code $code)"
exit "$code"
