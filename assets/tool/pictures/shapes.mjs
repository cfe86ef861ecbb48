// The few strokes that every backdrop and prop is drawn with.
import { round, tag } from '../core/svg.mjs';

export const INK = '#33293b';
export const WOOD = '#9a6238';
export const BRIGHTS = ['#ff5d6c', '#ffc93c', '#3fc1f0', '#7bd44a', '#b784f5', '#ff9442'];

export const shape = (d, fill, opacity) => tag('path', { d, fill, fillOpacity: opacity });
export const line = (d, stroke, strokeWidth, opacity) =>
  tag('path', {
    d,
    fill: 'none',
    stroke,
    strokeWidth,
    strokeOpacity: opacity,
    strokeLinecap: 'round',
    strokeLinejoin: 'round',
  });
/** A shape whose corners are rounded off by `radius`. */
export const soft = (d, fill, radius = 2) =>
  tag('path', { d, fill, stroke: fill, strokeWidth: radius * 2, strokeLinejoin: 'round' });
export const oval = (cx, cy, rx, ry, fill, opacity) => tag('ellipse', { cx, cy, rx, ry, fill, fillOpacity: opacity });
export const dot = (x, y, radius, fill, opacity) => oval(x, y, radius, radius, fill, opacity);
export const box = (x, y, width, height, fill, rx, opacity) =>
  tag('rect', { x, y, width, height, fill, rx, fillOpacity: opacity });
/** Dots from a flat list of x, y, radius. */
export const dots = (list, fill, opacity) =>
  times(list.length / 3, (i) => dot(...list.slice(i * 3, i * 3 + 3), fill, opacity));
export const eye = (x, y, radius) =>
  dot(x, y, radius, INK) + dot(x - radius * 0.3, y - radius * 0.35, radius * 0.36, '#fff');

export const moved = (x, y, scale, angle, ...parts) =>
  tag('g', { transform: `translate(${round(x)} ${round(y)}) rotate(${round(angle)}) scale(${round(scale)})` }, parts);
/** The parts, and their mirror image across the middle of a prop. */
export const mirrored = (...parts) => tag('g', {}, parts) + tag('g', { transform: 'matrix(-1 0 0 1 100 0)' }, parts);
export const times = (count, draw) =>
  Array.from({ length: Math.ceil(count) }, (_, index) => draw(index))
    .flat(Infinity)
    .join('');

export const starPath = (points, outer, inner) =>
  `M${times(points * 2, (i) => {
    const [angle, radius] = [(i * Math.PI) / points, i % 2 ? inner : outer];
    return `${round(Math.sin(angle) * radius)} ${round(-Math.cos(angle) * radius)} `;
  })}Z`;

/** A pointed leaf that grows upwards from the origin. */
export const leaf = (length, width, colour) =>
  shape(`M0 0Q${-width} ${-length / 2} 0 ${-length}Q${width} ${-length / 2} 0 0`, colour) +
  shape(`M0 0V${-length}Q${width} ${-length / 2} 0 0`, darker(colour, 0.14));

function channels(colour) {
  const digits = colour.length === 4 ? colour.replace(/\w/g, '$&$&') : colour;
  return [1, 3, 5].map((at) => parseInt(digits.slice(at, at + 2), 16));
}

function mix(from, to, share) {
  const target = channels(to);
  const blend = channels(from).map((value, i) => Math.round(value + (target[i] - value) * share));
  return `#${blend.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

export const lighter = (colour, share = 0.3) => mix(colour, '#ffffff', share);
// Shade leans to violet: mixing with black would turn the bright colours muddy.
export const darker = (colour, share = 0.2) => mix(colour, '#241a4d', share);
