// The map is one long drawing with a river through it. Each tile is a window on that drawing, so the tiles join exactly.
import { WHITE, downward, withPaints } from '../chrome/kit/paint.mjs';
import { SAND, cloud } from '../chrome/kit/scenery.mjs';
import { at, edged, line, oval, shape } from '../chrome/kit/shapes.mjs';
import { tag } from '../tool/core/svg.mjs';
import { curvesThrough } from './kit/nature.mjs';
import { LANDS } from './lands.mjs';

export const TILE = { width: 568, height: 320 };

// The game steps from tile to tile by their width cut to whole points, which 1363 pixels would make 567.
const DRAWN_WIDTH = TILE.width + 0.3;
const HORIZON = 66;
const OVERLAP = 60;
const RIVER_WIDTH = 38;
const RIVER_SOURCE = [[-40, 176], [30, 164], [98, 148]];

const leftOf = (land) => land.index * TILE.width;

/** A land's eight levels and its story, as points of the whole map. */
export const stopsOf = (land) => land.stops.map(([x, y]) => [leftOf(land) + x, y]);

/** A paint along the whole map that changes from one land's colour to the next within `blend` points of their border. */
function alongTheMap(id, blend, colourOf) {
  const length = LANDS.length * TILE.width;
  const stops = LANDS.flatMap((land) =>
    [blend, TILE.width - blend].map((x) => tag('stop', { offset: (leftOf(land) + x) / length, stopColor: colourOf(land) })),
  );
  return tag('linearGradient', { id, gradientUnits: 'userSpaceOnUse', x1: 0, x2: length }, stops);
}

const sky = [
  alongTheMap('sky', 110, (land) => land.sky),
  shape(`M0 0H${LANDS.length * TILE.width + OVERLAP}V${HORIZON + 10}H0Z`, 'url(#sky)'),
  shape(`M0 0H${LANDS.length * TILE.width + OVERLAP}V${HORIZON + 10}H0Z`, downward('#ffffff00', '#ffffffb0')),
];

const clouds = (land) => (land.aloft ? [] : [cloud(30, 34, 44), cloud(226, 24, 52), cloud(440, 26, 40)]);

function ground(land) {
  const right = TILE.width + OVERLAP;
  const fill = downward(...land.ground);
  if (land.aloft) {
    const nightfall = tag('linearGradient', { id: 'nightfall' }, [0, 1].map((end) => tag('stop', { offset: end, stopColor: WHITE, stopOpacity: end })));
    const fading = tag('mask', { id: 'fading' }, shape('M-70 0H30V320H-70Z', 'url(#nightfall)'), shape(`M29 0H${right}V320H29Z`, WHITE));
    return [nightfall, fading, shape(`M-70 0H${right}V320H-70Z`, fill, { mask: 'url(#fading)' })];
  }
  if (land.index === 0) return shape(`M0 ${HORIZON}H${right}V320H0Z`, fill);
  const shore = [[18, HORIZON + 3], [-8, 92], [8, 128], [-6, 176], [12, 226], [-12, 272], [6, 330]];
  const border = `M${shore[0]}${curvesThrough(shore)}`;
  return [shape(`${border}H${right}V${HORIZON}H24Z`, fill), line(border, land.border, 9)];
}

function river() {
  const points = [...RIVER_SOURCE, ...LANDS.flatMap(stopsOf)];
  const course = `M${points[0]}${curvesThrough(points)}`;
  return [
    alongTheMap('bank', 24, (land) => land.river.bank),
    alongTheMap('water', 40, (land) => land.river.water),
    at(0, 2, line(course, '#1c274814', RIVER_WIDTH + 13)),
    line(course, 'url(#bank)', RIVER_WIDTH + 11),
    line(course, '#ffffffb0', RIVER_WIDTH + 2.5),
    line(course, 'url(#water)', RIVER_WIDTH),
    line(course, '#ffffff26', RIVER_WIDTH - 15),
    line(course, WHITE, 3.4, { strokeDasharray: '3 8' }),
  ];
}

/** What a level button stands on: a sandbank, or a cloud in the sky. */
const landing = (land, [x, y]) =>
  land.aloft ? cloud(x, y + 15, 60, '#cfc4fa') : [oval(x, y + 12, 29, 17, '#ffffff90'), oval(x, y + 11, 26, 14.5, SAND, edged('#e0b468', 0.8))];

export function tile(index) {
  const near = LANDS.filter((land) => Math.abs(land.index - index) <= 1);
  const layer = (draw) => near.map((land) => at(leftOf(land), 0, draw(land)));
  const body = at(-index * TILE.width, 0, [
    sky,
    layer((land) => [clouds(land), land.horizon]),
    layer((land) => [ground(land), land.texture]),
    river(),
    layer((land) => [land.scenery, land.stops.map((stop) => landing(land, stop))]),
  ]);
  return { width: DRAWN_WIDTH, height: TILE.height, body: withPaints(body) };
}
