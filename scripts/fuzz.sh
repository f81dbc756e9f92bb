#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer for SECONDS each
# (default 60): the project data file, the parameter (INI) file, the Jet
# database layer with the catalogue loader. Builds with clang into build-fuzz/
# (or $FUZZ_BUILD_DIR). New crashes land in build-fuzz/findings/<target>/:
# copy them to tests/fuzz/regressions/<target>/ once mended.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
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
cmake --build "$build" --parallel "$(nproc)" --target fuzz_ProjectFile fuzz_ParaIni fuzz_JetCatalog

status=0
for target in ProjectFile ParaIni JetCatalog; do
  case "$target" in
    ProjectFile) data=project ;;
    ParaIni) data=para ;;
    JetCatalog) data=jet ;;
  esac
  work="$build/corpus/$data"
  findings="$build/findings/$data"
  mkdir -p "$work" "$findings"
  echo "== $target: $seconds s"
  # A run over 5 s for one input is a hang; memory is capped at 2 GB.
  if ! "$build/bin/fuzz_$target" "$work" "$root/tests/fuzz/corpus/$data" "$root/tests/fuzz/regressions/$data" \
      -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=262144 \
      -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/$target.log"; then
    status=1
  fi
  grep -E "stat::number_of_executed_units|ERROR|SUMMARY" "$build/$target.log" || true
done
exit $status
