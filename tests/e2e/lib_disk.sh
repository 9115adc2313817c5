# SPDX-License-Identifier: GPL-3.0-or-later
# A small disk of the test's own, for the full-disk tests (sourced after lib.sh).
#
# small_disk DIR SIZE_KB: mounts a tmpfs of SIZE_KB at DIR, or else a loop file of
# twice that size with ext2, and sets `how` to tmpfs or loop; where nothing can be
# mounted, `how` is rlimit (the test then cuts the writes short with RLIMIT_FSIZE).
# FULL_DISK_WITH=tmpfs|loop|rlimit picks one way (the first that works otherwise).
# At exit the test's programs are killed and DIR is unmounted.
small_disk() {
  local want=${FULL_DISK_WITH:-any}
  disk=$1
  mkdir -p "$disk"
  how=rlimit
  if [[ $want == any || $want == tmpfs ]] && mount -t tmpfs -o "size=${2}k" tmpfs "$disk" 2>/dev/null; then
    how=tmpfs
  elif [[ $want == any || $want == loop ]] && command -v mkfs.ext2 >/dev/null &&
    truncate -s "$(($2 * 2))k" "$E2E_TMP/disk.img" && mkfs.ext2 -q -F "$E2E_TMP/disk.img" &&
    mount -o loop "$E2E_TMP/disk.img" "$disk" 2>/dev/null; then
    how=loop
  fi
  at_exit disk_cleanup
}

disk_cleanup() {
  local p
  for p in "${E2E_PIDS[@]}"; do if e2e_child "$p"; then kill -9 "$p" 2>/dev/null || true; fi; done
  for p in "${E2E_PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
  E2E_PIDS=()
  if [[ $how != rlimit ]]; then umount "$disk" 2>/dev/null || umount -l "$disk" || true; fi
}
