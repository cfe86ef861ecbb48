// Fills what a scene leaves empty with small things, so that every piece shows something.
import { HEIGHT, WIDTH } from '../puzzles/board.mjs';
import { drawThing } from './things.mjs';

const SEARCH_STEP = 5;
/** The room that a small thing keeps around itself, in points. */
const GAP = 8;

/**
 * Puts `kinds` in turn into the emptiest places between two heights until no room is left. The first kind carries the
 * numbers: top, bottom, size. With `groundAt`, they stand on that ground.
 */
export function drawScatter(kinds, stage, groundAt) {
  const [{ numbers }, ...choices] = kinds;
  if (numbers.length !== 3 || choices.length === 0)
    throw new Error('a scatter needs top, bottom and size, then its things');
  const [top, bottom, size] = numbers;
  const needed = size * 0.4 + GAP;

  let places = [];
  for (let y = top; y <= Math.min(bottom, HEIGHT - 7); y += SEARCH_STEP) {
    for (let x = 9; x <= WIDTH - 9; x += SEARCH_STEP) {
      if (groundAt && y + size * 0.3 < groundAt(x)) continue;
      places.push({ x, y, room: stage.roomAt(x, y), luck: stage.between(0, 6) });
    }
  }

  // Room beyond what is needed counts for little, or the first choices would all lie along the edges.
  const appeal = ({ room, luck }) => Math.min(room, needed + 5) + luck;
  const chosen = [];
  while ((places = places.filter(({ room }) => room >= needed)).length > 0) {
    const best = places.reduce((one, other) => (appeal(other) > appeal(one) ? other : one));
    chosen.push(best);
    for (const place of places)
      place.room = Math.min(place.room, Math.hypot(place.x - best.x, place.y - best.y) - needed);
  }

  return chosen
    .map(({ x, y }, i) => {
      const kind = choices[i % choices.length];
      const scaled = size * (kind.numbers[0] ?? 1) * stage.between(0.85, 1.15);
      const options = { air: !groundAt, flip: stage.between(0, 1) < 0.5, ...kind.options };
      return { ...kind, numbers: [x, y + scaled / 2, scaled], options };
    })
    .sort((one, other) => one.numbers[1] - other.numbers[1])
    .map((thing) => drawThing(thing, stage))
    .join('');
}
