// Turns drawings in points into pixels.
import { createRequire } from 'node:module';
import { readJson, sourcePath } from './sources.mjs';

/** The two resource sets, with their pixels per point. */
export const SETS = [
  { folder: 'ipad', scale: 2.4 },
  { folder: 'iphone', scale: 1.6875 },
];

export const FONT_SOURCES = {
  title: 'node_modules/@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf',
  body: 'node_modules/@expo-google-fonts/nunito/700Bold/Nunito_700Bold.ttf',
  heavy: 'node_modules/@expo-google-fonts/nunito/900Black/Nunito_900Black.ttf',
};

// Both are loaded on first use: a build with nothing to draw needs neither.
const loadRenderer = () => createRequire(import.meta.url)('@resvg/resvg-js');
let illustrations;

// A few illustrations carry stray art outside their own square.
const SQUARE = '<clipPath id="illustration-square"><rect width="128" height="128"/></clipPath>';

/** Ids inside an illustration get its name as a prefix, so that any two can share a drawing. */
function defineIllustration(name) {
  illustrations ??= readJson('node_modules/@iconify-json/noto/icons.json');
  const found = illustrations.icons[illustrations.aliases[name]?.parent ?? name];
  if (!found) throw new Error(`unknown illustration "${name}"`);
  return `<g id="noto-${name}" clip-path="url(#illustration-square)">${found.body.replace(/( id="|href="#|url\(#)/g, `$1${name}-`)}</g>`;
}

function render({ width, height, body }, scale) {
  const names = new Set([...body.matchAll(/href="#noto-([^"]*)"/g)].map((match) => match[1]));
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${pixels(width, scale)}" height="${pixels(height, scale)}" viewBox="0 0 ${width} ${height}" preserveAspectRatio="none">` +
    `<defs>${SQUARE}${[...names].map(defineIllustration).join('')}</defs>${body}</svg>`;
  // The machine's own fonts are never used: they would make the images differ from one machine to the next.
  const fontFiles = body.includes('<text') ? Object.values(FONT_SOURCES).map(sourcePath) : [];
  const { Resvg } = loadRenderer();
  return new Resvg(svg, { font: { loadSystemFonts: false, fontFiles, defaultFontFamily: 'Nunito' } }).render();
}

/** The pixels that a length in points takes in a set. */
export const pixels = (points, scale) => Math.max(1, Math.round(points * scale));

/** The PNG file of a drawing `{ width, height, body }`. */
export const renderPng = (drawing, scale) => render(drawing, scale).asPng();

/** The drawing as `{ width, height, pixels }`, with premultiplied RGBA rows from the top. */
export function renderPixels(drawing, scale) {
  const image = render(drawing, scale);
  return { width: image.width, height: image.height, pixels: image.pixels };
}
