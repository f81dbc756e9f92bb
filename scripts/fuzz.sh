#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer for SECONDS in all
# (default 180), shared equally among the targets: the project data file, the
# parameter (INI) file, the Jet database layer with the catalogue loader, the
# data-link CSV (read, checked, imported) and the project CSV.
# Builds with clang into build-fuzz/ (or $FUZZ_BUILD_DIR) with $FUZZ_JOBS
# parallel jobs (default: every core). New crashes land in
# build-fuzz/findings/<target>/: copy them to tests/fuzz/regressions/<target>/
# once mended. Ends with one line per target: its runs and its findings.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-180}"
jobs="${FUZZ_JOBS:-$(nproc)}"
targets=(ProjectFile ParaIni JetCatalog LinkCsv ProjectCsv)
share=$(( seconds / ${#targets[@]} ))
[ "$share" -lt 1 ] && share=1
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"

"$root/scripts/install-deps.sh"
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq || true
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELKOR_FUZZ=ON
cmake --build "$build" --parallel "$jobs" --target "${targets[@]/#/fuzz_}"

status=0
summary=()
for target in "${targets[@]}"; do
  case "$target" in
    ProjectFile) data=project ;;
    ParaIni) data=para ;;
    JetCatalog) data=jet ;;
    LinkCsv) data=link ;;
    ProjectCsv) data=projectcsv ;;
  esac
  work="$build/corpus/$data"
  findings="$build/findings/$data"
  mkdir -p "$work" "$findings"
  # The seed corpus and the inputs that once failed, where there are any.
  inputs=("$work")
  for folder in "$root/tests/fuzz/corpus/$data" "$root/tests/fuzz/regressions/$data"; do
    [ -d "$folder" ] && inputs+=("$folder")
  done
  echo "== $target: $share s"
  before=$(find "$findings" -type f | wc -l)
  # A run over 5 s for one input is a hang; memory is capped at 2 GB.
  if ! "$build/bin/fuzz_$target" "${inputs[@]}" \
      -max_total_time="$share" -timeout=5 -rss_limit_mb=2048 -max_len=262144 \
      -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/$target.log"; then
    status=1
  fi
  runs=$(grep -oE "stat::number_of_executed_units: *[0-9]+" "$build/$target.log" | grep -oE "[0-9]+$" || true)
  found=$(( $(find "$findings" -type f | wc -l) - before ))
  if [ -z "$runs" ]; then
    # The target never got to fuzzing: say why.
    echo "$target did not run:" >&2
    tail -n 5 "$build/$target.log" >&2
    status=1
    summary+=("$target: did not run")
  else
    summary+=("$target: $runs runs, $found findings")
  fi
done
printf '%s\n' "${summary[@]}"
exit $status
