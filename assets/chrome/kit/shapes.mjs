// Plain geometry. Everything is drawn about the origin, in points, with y growing downwards, and put in place by `at`.
import { digest } from '../../tool/core/sources.mjs';
import { round, tag } from '../../tool/core/svg.mjs';
import { withPaints } from './paint.mjs';

/** An image of `width` x `height` points whose origin is its centre. */
export const image = (width, height, ...parts) => ({ width, height, body: withPaints(at(width / 2, height / 2, parts)) });

/** `images`, by file name, as images by path. */
export const inFolder = (folder, images) => Object.fromEntries(Object.entries(images).map(([name, drawing]) => [`${folder}/${name}`, drawing]));

export const group = (attributes, ...parts) => tag('g', attributes, parts);
export const at = (x, y, ...parts) => group({ transform: `translate(${round(x)} ${round(y)})` }, parts);
export const scaled = (factor, ...parts) => group({ transform: `scale(${round(factor)})` }, parts);
export const turned = (degrees, ...parts) => group({ transform: `rotate(${round(degrees)})` }, parts);
export const mirrored = (...parts) => group({ transform: 'scale(-1 1)' }, parts);
export const bothSides = (...parts) => [parts, mirrored(parts)];
export const faded = (opacity, ...parts) => group({ opacity }, parts);
export const times = (count, draw) => Array.from({ length: count }, (_, index) => draw(index));

/** `count` copies turned evenly about the origin. */
export const around = (count, ...parts) => times(count, (index) => turned((360 * index) / count, parts));

export function clipped(outline, ...parts) {
  const id = `clip-${digest([outline]).slice(0, 10)}`;
  return tag('clipPath', { id }, outline) + group({ clipPath: `url(#${id})` }, parts);
}

export const edged = (stroke, strokeWidth) => ({ stroke, strokeWidth, strokeLinejoin: 'round', strokeLinecap: 'round' });

export const box = (width, height, radius, fill, more) => tag('rect', { x: -width / 2, y: -height / 2, width, height, rx: radius, fill, ...more });
export const disc = (cx, cy, r, fill, more) => tag('circle', { cx, cy, r, fill, ...more });
export const oval = (cx, cy, rx, ry, fill, more) => tag('ellipse', { cx, cy, rx, ry, fill, ...more });
export const shape = (d, fill, more) => tag('path', { d, fill, ...more });
export const line = (d, colour, width, more) => shape(d, 'none', { ...edged(colour, width), ...more });

export function starOutline(points, outer, inner) {
  const corners = times(2 * points, (index) => {
    const angle = (Math.PI * index) / points;
    const radius = index % 2 ? inner : outer;
    return `${round(radius * Math.sin(angle))} ${round(-radius * Math.cos(angle))}`;
  });
  return `M${corners.join('L')}Z`;
}

export const sparkle = (x, y, radius, fill = '#fff') => at(x, y, scaled(radius, shape('M0-1Q.14-.14 1 0Q.14 .14 0 1Q-.14 .14-1 0Q-.14-.14 0-1Z', fill)));

/** `count` beams of light from the origin. */
export function rays(count, radius, fill) {
  const tip = (step) => `${round(radius * Math.sin((Math.PI * step) / count))} ${round(-radius * Math.cos((Math.PI * step) / count))}`;
  const beams = times(count, (index) => `M0 0L${tip(2 * index - 0.5)}L${tip(2 * index + 0.5)}Z`);
  return clipped(shape(beams.join('')), disc(0, 0, radius, fill));
}

/** Water from `left` to `right` whose surface ripples about y = 0, filled down to `depth`. */
export function waves(left, right, length, height, depth, fill, more) {
  const crests = times(Math.ceil((right - left) / length), () => `q${length / 4} ${-height} ${length / 2} 0t${length / 2} 0`);
  return shape(`M${left} 0${crests.join('')}V${depth}H${left}Z`, fill, more);
}
