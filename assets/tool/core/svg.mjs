// Small builders of SVG text. Lengths are points; y grows downwards.

export const escapeXml = (value) =>
  String(value).replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');

/** An element; attributes that are undefined are left out, and `strokeWidth` is written as `stroke-width`. */
export function tag(name, attributes = {}, ...children) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${attributeName(key)}="${escapeXml(typeof value === 'number' ? round(value) : value)}"`);
  return `<${name}${written.join('')}>${children.flat(Infinity).join('')}</${name}>`;
}

const CAMEL_CASE_ATTRIBUTE = /Units$|Transform$|^(viewBox|stdDeviation|preserveAspectRatio|spreadMethod|baseFrequency|numOctaves)$/;
const attributeName = (key) => (CAMEL_CASE_ATTRIBUTE.test(key) ? key : key.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`));

export function round(value) {
  if (!Number.isFinite(value)) throw new Error(`${value} is not a usable number`);
  return Math.round(value * 1000) / 1000;
}

/** The illustrations are drawn on a square of this side. */
const ILLUSTRATION_SIDE = 128;

/** The Noto illustration `name`, `size` points across, centred on (x, y); `flip` mirrors it, `rotate` is in degrees. */
export function illustration(name, { x = 0, y = 0, size, flip = false, rotate = 0, opacity, filter }) {
  const scale = size / ILLUSTRATION_SIDE;
  const centre = -ILLUSTRATION_SIDE / 2;
  const transform =
    `translate(${round(x)} ${round(y)}) rotate(${round(rotate)}) ` +
    `scale(${round(flip ? -scale : scale)} ${round(scale)}) translate(${centre} ${centre})`;
  const placed = tag('use', { href: `#noto-${name}`, transform, opacity });
  return filter ? tag('g', { filter }, placed) : placed;
}

export const TYPEFACES = {
  title: { fontFamily: 'Lilita One', fontWeight: 400 },
  body: { fontFamily: 'Nunito', fontWeight: 700 },
  heavy: { fontFamily: 'Nunito', fontWeight: 900 },
};

/** One line of text with its baseline at y, in one of TYPEFACES; the outline lies behind the letters. */
export function text(content, { x = 0, y = 0, size, face = 'title', fill = '#fff', anchor = 'middle', outline, outlineWidth = size / 6, ...more }) {
  if (!TYPEFACES[face]) throw new Error(`unknown typeface "${face}"`);
  const stroke = outline && { stroke: outline, strokeWidth: outlineWidth, strokeLinejoin: 'round', paintOrder: 'stroke' };
  return tag('text', { x, y, fontSize: size, ...TYPEFACES[face], fill, textAnchor: anchor, ...stroke, ...more }, escapeXml(content));
}

/** Numbers in [0, 1) that are the same for the same seed text, so that every build gives the same bytes. */
export function seededRandom(seed) {
  let state = [...String(seed)].reduce((hash, letter) => Math.imul(hash ^ letter.codePointAt(0), 16777619), 2166136261);
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let mixed = Math.imul(state ^ (state >>> 15), state | 1);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), mixed | 61);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32;
  };
}
