// Colours and gradients. A gradient or a blur is named after its own values, so a drawing needs no list of definitions.
import { tag } from '../../tool/core/svg.mjs';

/** Every surface is painted in one of these: lit at the top, `base` in the middle, with an `edge` drawn round it. */
export const TONES = {
  green: { light: '#b4f25c', base: '#62c62f', dark: '#379a22', edge: '#1f6a1c' },
  blue: { light: '#7fe0ff', base: '#2ba8f0', dark: '#1878d2', edge: '#114f96' },
  teal: { light: '#7df0dc', base: '#1fbfb0', dark: '#0f9194', edge: '#0a5f68' },
  orange: { light: '#ffcf5c', base: '#ff9a26', dark: '#ef6c12', edge: '#9c400b' },
  gold: { light: '#fff59a', base: '#ffd232', dark: '#f7a312', edge: '#a35a08' },
  red: { light: '#ff9a8c', base: '#f8504a', dark: '#d42a3c', edge: '#8a1730' },
  pink: { light: '#ffa8d4', base: '#f7589f', dark: '#d62f86', edge: '#8c1a5c' },
  purple: { light: '#cba4ff', base: '#9760ee', dark: '#6f3ccc', edge: '#44238c' },
  navy: { light: '#2f6396', base: '#1b4272', dark: '#132f56', edge: '#0c1f3c' },
  steel: { light: '#e6eff6', base: '#b2c4d4', dark: '#8499ae', edge: '#4e6278' },
  slate: { light: '#b2c4d4', base: '#8499ae', dark: '#5f748b', edge: '#3f5166' },
  wood: { light: '#eeb46a', base: '#d48f45', dark: '#b56e2e', edge: '#66371a' },
  oak: { light: '#b06e36', base: '#925324', dark: '#763f1b', edge: '#4a250f' },
  cream: { light: '#fffdf3', base: '#fff3d2', dark: '#f8dfa8', edge: '#b98546' },
};

export const WHITE = '#ffffff';
export const INK = '#1c2748';

const named = (kind, colours) => `url(#${[kind, ...colours.map((colour) => colour.slice(1))].join('_')})`;

/** Evenly spaced colours, as #rrggbb or #rrggbbaa, from the top down. */
export const downward = (...colours) => named('downward', colours);

/** The same, from the centre out. */
export const outward = (...colours) => named('outward', colours);

export const lit = (tone) => downward(tone.light, tone.base, tone.dark);

export const blur = (radius) => `url(#blur_${radius})`;

function define(id) {
  const [kind, ...values] = id.split('_');
  if (kind === 'blur') {
    return tag('filter', { id, x: '-50%', y: '-50%', width: '200%', height: '200%' }, tag('feGaussianBlur', { stdDeviation: values[0] }));
  }
  const stops = values.map((hex, index) =>
    tag('stop', { offset: index / (values.length - 1), stopColor: `#${hex.slice(0, 6)}`, stopOpacity: parseInt(hex.slice(6) || 'ff', 16) / 255 }),
  );
  return kind === 'outward' ? tag('radialGradient', { id }, stops) : tag('linearGradient', { id, x2: 0, y2: 1 }, stops);
}

/** `body` with the definitions of the gradients and blurs that it uses. */
export function withPaints(body) {
  const ids = new Set([...body.matchAll(/url\(#((?:downward|outward|blur)_[^)]+)\)/g)].map((match) => match[1]));
  return tag('defs', {}, [...ids].map(define)) + body;
}
