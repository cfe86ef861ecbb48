import { renderPixels } from '../core/render.mjs';
import { seededRandom, tag } from '../core/svg.mjs';
import { HEIGHT, WIDTH } from '../puzzles/board.mjs';

/** Silhouettes are sampled every so many points. */
const SILHOUETTE_STEP = 5;
const SOLID_ALPHA = 100;

/** What the layers of one picture share: where the ground is, which places are taken, and the SVG definitions. */
export class Stage {
  #definitions = [];
  #claims = [];
  #random;

  /** The y of the nearest ground's upper edge at an x. */
  groundAt = () => Infinity;

  /** Each layer has its own numbers, so that editing one line leaves the others as they are. */
  seed(text) {
    this.#random = seededRandom(text);
  }

  between(low, high) {
    return low + this.#random() * (high - low);
  }

  isGround(x, y) {
    return y > this.groundAt(x);
  }

  claimOval(cx, cy, rx, ry) {
    this.#claims.push((x, y) => {
      const reach = Math.hypot((x - cx) / rx, (y - cy) / ry);
      return reach <= 1 ? 0 : Math.hypot(x - cx, y - cy) * (1 - 1 / reach);
    });
  }

  claimBand(top, bottom) {
    this.#claims.push((x, y) => Math.max(0, top - y, y - bottom));
  }

  /** Claims whatever the SVG content `body` covers. */
  claimSilhouette(body) {
    const { width, height, pixels } = renderPixels(
      { width: WIDTH, height: HEIGHT, body: this.definitions + body },
      1 / SILHOUETTE_STEP,
    );
    const covered = [];
    for (let at = 0; at < width * height; at++) {
      if (pixels[at * 4 + 3] >= SOLID_ALPHA)
        covered.push([at % width, Math.floor(at / width)].map((cell) => (cell + 0.5) * SILHOUETTE_STEP));
    }
    this.#claims.push((x, y) =>
      Math.sqrt(covered.reduce((least, [cx, cy]) => Math.min(least, (x - cx) ** 2 + (y - cy) ** 2), Infinity)),
    );
  }

  /** How far a place is from everything claimed so far. */
  roomAt(x, y) {
    return this.#claims.reduce((room, distanceTo) => Math.min(room, distanceTo(x, y)), Infinity);
  }

  /** A paint that runs through `colours` from top to bottom. */
  gradient(colours) {
    const stops = colours.map((stopColor, i) =>
      tag('stop', { offset: i / Math.max(1, colours.length - 1), stopColor }),
    );
    return this.#define('linearGradient', { x2: 0, y2: 1 }, stops);
  }

  /** A paint that fades from `colour` in the middle to nothing. */
  glow(stopColor, strength) {
    const stops = [strength, 0].map((stopOpacity, offset) => tag('stop', { offset, stopColor, stopOpacity }));
    return this.#define('radialGradient', {}, stops);
  }

  /** A filter that turns every hue by `hue` degrees and multiplies the brightness by `light`. */
  recolouring({ hue = 0, light = 1 }) {
    const channels = ['feFuncR', 'feFuncG', 'feFuncB'].map((name) => tag(name, { type: 'linear', slope: light }));
    const steps = [tag('feColorMatrix', { type: 'hueRotate', values: hue }), tag('feComponentTransfer', {}, channels)];
    return this.#define('filter', { colorInterpolationFilters: 'sRGB' }, steps);
  }

  get definitions() {
    return tag('defs', {}, this.#definitions);
  }

  #define(name, attributes, children) {
    const id = `stage${this.#definitions.length}`;
    this.#definitions.push(tag(name, { id, ...attributes }, children));
    return `url(#${id})`;
  }
}
