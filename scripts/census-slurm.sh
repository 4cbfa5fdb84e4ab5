#!/usr/bin/env bash
# Runs a knot census on a Slurm cluster: a job array with one task per shard,
# each keeping its finished triples in OUTPUT/shard-I (a task that is
# requeued or run again goes on from them), and a merge job that starts when
# every shard has succeeded and writes OUTPUT/census.txt and census.json.
#
#   scripts/census-slurm.sh --max-frequency 15 --shards 40 --output /scratch/census15 \
#       [--partition NAME] [--time 1-00:00:00] [--threads N (default 1)] [--cli PATH] [--wait]
#
# --cli is the vorla3d-cli the nodes run (default: the one on PATH, else this
# checkout's build/src/cli/vorla3d-cli); --wait returns when the merge ends,
# with its exit status.
set -euo pipefail

usage() { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
fail() { echo "census-slurm.sh: $*" >&2; exit 2; }

max_frequency='' shards='' output='' partition='' time_limit='' threads=1 cli='' wait=0
while (($#)); do
  case "$1" in
    --max-frequency) max_frequency=${2-}; shift 2 ;;
    --shards) shards=${2-}; shift 2 ;;
    --output) output=${2-}; shift 2 ;;
    --partition) partition=${2-}; shift 2 ;;
    --time) time_limit=${2-}; shift 2 ;;
    --threads) threads=${2-}; shift 2 ;;
    --cli) cli=${2-}; shift 2 ;;
    --wait) wait=1; shift ;;
    -h|--help) usage ;;
    *) fail "$1: not an option (--help lists them)" ;;
  esac
done
[[ $max_frequency =~ ^[0-9]+$ ]] && ((max_frequency >= 1 && max_frequency <= 60)) ||
  fail "--max-frequency ${max_frequency:-(missing)}: expected 1 to 60"
[[ $shards =~ ^[0-9]+$ ]] && ((shards >= 1 && shards <= 100000)) ||
  fail "--shards ${shards:-(missing)}: expected 1 to 100000"
[[ $threads =~ ^[0-9]+$ ]] && ((threads >= 1 && threads <= 1024)) ||
  fail "--threads $threads: expected 1 to 1024 (the cores each task asks for)"
[[ -n $output ]] || fail "--output: the folder for the parts and the census is missing"
command -v sbatch >/dev/null || fail "sbatch: not found; this script needs a Slurm cluster"
if [[ -z $cli ]]; then
  cli=$(command -v vorla3d-cli || true)
  [[ -n $cli ]] || cli="$(cd "$(dirname "$0")/.." && pwd)/build/src/cli/vorla3d-cli"
fi
[[ -x $cli ]] || fail "--cli $cli: not an executable"
cli=$(realpath "$cli")
mkdir -p "$output/logs"
output=$(realpath "$output")

options=()
[[ -n $partition ]] && options+=(--partition="$partition")
[[ -n $time_limit ]] && options+=(--time="$time_limit")

# The task's own number is expanded on the node, not here.
shard_job=$(sbatch --parsable "${options[@]}" --job-name=vorla-census \
  --array="1-$shards" --cpus-per-task="$threads" \
  --output="$output/logs/shard-%a.log" \
  --wrap="exec '$cli' knot --census --max-frequency $max_frequency --threads $threads \
--shard \$SLURM_ARRAY_TASK_ID/$shards --output '$output'/shard-\$SLURM_ARRAY_TASK_ID --resume \
>/dev/null")
shard_job=${shard_job%%;*}

dirs=()
for ((i = 1; i <= shards; i++)); do dirs+=("'$output/shard-$i'"); done
merge="set -e; '$cli' knot --census-merge ${dirs[*]} >'$output/census.txt.part'; \
'$cli' knot --census-merge ${dirs[*]} --json >'$output/census.json.part'; \
mv '$output/census.txt.part' '$output/census.txt'; mv '$output/census.json.part' '$output/census.json'"
wait_option=()
((wait)) && wait_option=(--wait)
merge_job=$(sbatch --parsable "${options[@]}" "${wait_option[@]}" --job-name=vorla-census-merge \
  --dependency="afterok:$shard_job" --kill-on-invalid-dep=yes \
  --output="$output/logs/merge.log" --wrap="$merge")
echo "census up to $max_frequency: shards in job $shard_job (array 1-$shards), merge in job ${merge_job%%;*}; results in $output/census.txt and census.json"
