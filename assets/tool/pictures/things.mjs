// Anything that is placed by its foot: our own props, and the illustrations.
import { illustration, round, tag } from '../core/svg.mjs';
import { ANIMAL_PROPS, FLOATING_ANIMAL_PROPS } from './props/animals.mjs';
import { BUILDING_PROPS } from './props/buildings.mjs';
import { PLANT_PROPS } from './props/plants.mjs';
import { SEABED_PROPS, SWIMMERS } from './props/sea.mjs';
import { SKY_PROPS } from './props/sky.mjs';
import { oval } from './shapes.mjs';

// A prop is a function from its colours to SVG on a square of this side; it stands on the middle of the bottom edge.
const PROP_SIDE = 100;
const FLOATING_PROPS = { ...SKY_PROPS, ...SWIMMERS, ...FLOATING_ANIMAL_PROPS };
const PROPS = { ...FLOATING_PROPS, ...SEABED_PROPS, ...PLANT_PROPS, ...BUILDING_PROPS, ...ANIMAL_PROPS };

/** Illustrations leave this share of their side empty under their feet. */
const ILLUSTRATION_MARGIN = 0.04;

function art({ name, colours, options }, stage) {
  if (Object.hasOwn(PROPS, name)) return PROPS[name](...colours);
  const filter = options.hue || options.light ? stage.recolouring(options) : undefined;
  return illustration(name, { x: PROP_SIDE / 2, y: PROP_SIDE * (0.5 + ILLUSTRATION_MARGIN), size: PROP_SIDE, filter });
}

/** Draws a thing whose numbers are the x and y of its foot and its size. */
export function drawThing(thing, stage) {
  if (thing.numbers.length !== 3) throw new Error(`"${thing.name}" needs x, y and size`);
  const [x, y, size] = thing.numbers;
  const { flip, turn = 0, fade, air } = thing.options;

  const scale = size / PROP_SIDE;
  const transform =
    `translate(${round(x)} ${round(y - size / 2)}) rotate(${round(turn)}) ` +
    `scale(${round(flip ? -scale : scale)} ${round(scale)}) translate(${-PROP_SIDE / 2} ${-PROP_SIDE / 2})`;
  const stands = !air && !turn && !Object.hasOwn(FLOATING_PROPS, thing.name) && stage.isGround(x, y);
  const shadow = stands ? oval(x, y - size * 0.015, size * 0.36, size * 0.055, '#241a4d', 0.16) : '';
  return shadow + tag('g', { transform, opacity: fade }, art(thing, stage));
}
