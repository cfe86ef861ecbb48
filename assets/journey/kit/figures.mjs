// Ways to put an illustration into a scene. Lengths are points, and y grows downwards.
import { WHITE, outward } from '../../chrome/kit/paint.mjs';
import { at, disc, image, line, oval, scaled } from '../../chrome/kit/shapes.mjs';
import { illustration, tag } from '../../tool/core/svg.mjs';

/** The animals and vehicles look to the left unless they are given this. */
export const FACING_RIGHT = { flip: true };

export const shadow = (x, y, width) => oval(x, y, width / 2, width / 9, '#1c274828');

/** An illustration centred on (x, y). An `outline` colour sets it off from ground of its own colour. */
export function figure(name, x, y, size, { outline, ...pose } = {}) {
  if (!outline) return illustration(name, { x, y, size, ...pose });
  const id = `outline-${outline.slice(1)}`;
  const filter = tag('filter', { id }, [
    tag('feMorphology', { in: 'SourceAlpha', operator: 'dilate', radius: 1.1, result: 'wider' }),
    tag('feFlood', { floodColor: outline }),
    tag('feComposite', { in2: 'wider', operator: 'in' }),
    tag('feComposite', { in: 'SourceGraphic' }),
  ]);
  return filter + illustration(name, { x, y, size, filter: `url(#${id})`, ...pose });
}

/** An illustration with its feet on (x, y). */
export const standing = (name, x, y, size, pose) => [shadow(x, y - size * 0.02, size * 0.76), figure(name, x, y - size * 0.47, size, pose)];

/** A drawing of our own, moved from the origin to (x, y). */
export const placed = (x, y, scale, ...parts) => at(x, y, scaled(scale, parts));

export const glow = (x, y, radius, colour = '#fff59a') => disc(x, y, radius, outward(`${colour}e0`, `${colour}70`, `${colour}00`));

export const wake = (x, y, width) => [
  oval(x, y, width / 2, width / 8, '#ffffff38'),
  line(`M${x - width / 2} ${y}q${width / 2} ${width / 4} ${width} 0`, WHITE, 1.4, { opacity: 0.8 }),
];

/** An image of its own for an illustration that moves. */
export const sprite = (name, size, pose) => image(Math.ceil(size * 1.25), Math.ceil(size * 1.25), figure(name, 0, 0, size, pose));

const moving = (motion) => (drawing, x, y, amount, seconds) => ({ drawing, x, y, motion: { ...motion(amount), transitionInterval: seconds } });

// Decorations of the map: each takes a drawing, its place, how far it goes and the seconds that one way takes.
export const bobbing = moving((points) => ({ animationType: 'UpDown', vDisp: points }));
export const drifting = moving((points) => ({ animationType: 'LeftRight', hDisp: points }));
export const turning = moving((degrees) => ({ animationType: 'Pendulam', angularRotation: degrees, anchorPointX: 0.5, anchorPointY: 0.5 }));
export const swaying = moving((degrees) => ({ animationType: 'Pendulam', angularRotation: degrees, anchorPointX: 0.5, anchorPointY: 0.1 }));
