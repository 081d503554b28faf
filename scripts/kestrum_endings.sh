#!/usr/bin/env bash
# Plays KESTRUM headless in every order of its eight panels (or in a fixed
# random sample of N orders) and counts how each game ends: game over,
# the clear or the panda ending. Also prints, for each order, the ending and
# what the hero met on the way (the rescue, the bomb scene, the boss war,
# the panda bought).
# Uses the release build (scripts/bench.sh or `ninja -C build/rel yattsu`).
#   scripts/kestrum_endings.sh [N] [JOBS]  > orders.txt
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${YATTSU_BIN:-build/rel/yattsu}
limit=${1:-40320}
jobs=${2:-4}
[ -x "$bin" ] || { echo "no $bin: build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # one order, as eight digits
  local order=$1 dir script
  dir=$(mktemp -d -p "$work")
  script="$dir/s"
  {
    echo "tap vorn.btn_kestrum"
    for ((i = 0; i < 8; i++)); do
      echo "until vorn.panel.p${order:i:1} label on_stay"
      echo "tap vorn.panel.p${order:i:1}.p_btn"
    done
    echo "until vorn.footer.retry label tenmetsu within 30000"
  } >"$script"
  local trace ending met=""
  if ! trace=$(SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --lang en --data-dir "$dir/d" --script "$script" 2>/dev/null); then
    echo "$order stuck"
    rm -rf "$dir"
    return
  fi
  case "$trace" in
    *"bgm panda_over"*) ending=panda ;;
    *"se vorn.s_se braboo"*) ending=clear ;;
    *"bgm gameover"*) ending=gameover ;;
    *) ending=unknown ;;
  esac
  [[ $trace == *"waki_p23 true"* ]] && met+=" panda_bought"
  [[ $trace == *"text vorn.yuusha_st.lvl_txt MAX"* ]] && met+=" rescue"
  [[ $trace == *"se vorn.s_se bakudan"* ]] && met+=" bomb_scene"
  [[ $trace == *"bgm last"* ]] && met+=" boss_war"
  echo "$order $ending$met"
  rm -rf "$dir"
}
export -f play
export work bin

python3 -c "
import itertools, random
orders = [''.join(p) for p in itertools.permutations('12345678')]
if $limit < len(orders): orders = random.Random(1).sample(orders, $limit)
print('\\n'.join(orders))
" | xargs -P "$jobs" -I{} bash -c 'play {}' | tee "$work/all" | sort
echo "--- endings over $(wc -l <"$work/all") orders" >&2
awk '{print $2}' "$work/all" | sort | uniq -c >&2
