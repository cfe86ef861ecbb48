// The player every level is measured against: ten seconds a drop, and one drop in five goes wrong.
const SECONDS_PER_DROP = 10;
const DROPS_PER_PIECE = 5 / 4;

// These mirror the game's rules.
const PIECE_SCORE = 30;
const TIME_BONUS_FACTOR = 5;
const LEAST_HINT_BONUS = 50;
const MOST_DECOYS = 5;
const LONGEST_MINE_SECONDS = 19;
const SHORTEST_FUSE_SECONDS = 20;

// Mines only hold a child up when they cover the last holes; this many in a row is very bad luck.
const MINES_WAITED_OUT = 6;

/** A new time bomb may have to wait for the drop under way and for a wrong one before its own piece arrives. */
export const SECONDS_TO_DEFUSE = 3 * SECONDS_PER_DROP;

export const shortestFuse = (level) => Math.trunc(SHORTEST_FUSE_SECONDS * level.complexityFactor);

/**
 * The child's moves, seconds and score on an unlucky day: no bonus is caught, no hint is left and every decoy is tried.
 * A piece that the game places by itself only helps, as the seconds it saves pay more than the piece would.
 */
export function slowPlay(level, pieces) {
  const factor = level.complexityFactor;
  const moves = Math.ceil(pieces * DROPS_PER_PIECE);
  const decoys = level.garbagePiecesPercent ? MOST_DECOYS : 0;
  const mines = level.mineHolesPercent ? MINES_WAITED_OUT : 0;
  const seconds =
    (moves + decoys) * SECONDS_PER_DROP + mines * (Math.trunc(LONGEST_MINE_SECONDS * factor) + SECONDS_PER_DROP);
  const timeBonus = Math.trunc((level.timegoal - seconds) * factor * TIME_BONUS_FACTOR * factor);
  return { moves, seconds, score: pieces * Math.trunc(PIECE_SCORE * factor) + timeBonus + LEAST_HINT_BONUS };
}
