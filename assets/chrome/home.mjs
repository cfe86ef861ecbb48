// The splash screen and the home page.
import { illustration } from '../tool/core/svg.mjs';
import { INK, TONES, WHITE, downward, lit, outward } from './kit/paint.mjs';
import { SAND, cloud, island, palm, ripples, starfish } from './kit/scenery.mjs';
import { around, at, bothSides, box, disc, edged, faded, image, inFolder, line, oval, rays, shape, sparkle, turned } from './kit/shapes.mjs';
import { shipAfloat } from './kit/ship.mjs';
import { buttonImage, nail, rope, roundButton, timber } from './kit/surfaces.mjs';
import { title } from './kit/title.mjs';
import { piece } from './kit/treasures.mjs';

const { blue, gold, green, oak, orange, pink, purple, red, steel, wood } = TONES;

const RAINBOW = ['#ff8f9c', '#ffc078', '#fff28a', '#a4f09a', '#8fdcff', '#c7aeff'];
const HORIZON = -22;

// A little larger than the screen, because the page drifts.
export const seaside = image(574, 324, [
  at(0, -91, box(574, 144, 0, downward('#3fb4f6', '#86d8ff', '#dcf8ff'))),
  at(196, -124, rays(14, 230, outward('#ffffff80', '#ffffff28', '#ffffff00')), disc(0, 0, 54, outward(WHITE, '#ffffffaa', '#ffffff00')), disc(0, 0, 21, downward('#fffbd0', '#ffe45c'))),
  faded(0.85, RAINBOW.map((colour, band) => disc(-96, 6, 124 - 5 * band, 'none', edged(colour, 5.2)))),
  cloud(-204, -32, 88),
  cloud(-84, -132, 54),
  cloud(118, -134, 54),
  cloud(236, -70, 88),
  at(0, HORIZON + 93, box(574, 186, 0, downward('#1f9be6', '#2cc0ea', '#6fe6e0', '#a8f4e0', '#a8f4e0'))),
  island(-150, HORIZON + 1, 104),
  island(238, HORIZON + 1, 70, '#74d6a8'),
  at(0, HORIZON + 8, ripples(574, 92, 64)),
  [[-196, 8, 4], [104, 42, 4], [214, 30, 3], [-110, 50, 3]].map((glint) => sparkle(...glint)),
  illustration('tropical-fish', { x: -142, y: 16, size: 38, flip: true, rotate: -32 }),
  [[-168, 28, 1.8], [-160, 22, 1.3], [-150, 34, 1.5]].map((drop) => disc(...drop, WHITE)),
  shape('M-182 42q3-9 9-3q5-8 11-1q7-5 10 4q-15 5-30 0Z', WHITE, { opacity: 0.9 }),
  shape('M-287 62Q-230 56-180 74Q-150 72-128 82Q-90 78-60 88Q-20 82 20 88Q60 80 96 84Q130 72 168 76Q220 54 287 58V162H-287Z', WHITE, { opacity: 0.85 }),
  shape('M-287 68Q-220 62-160 82T0 95T160 84T287 64V162H-287Z', SAND),
  shape('M-287 128Q-170 112-60 138T287 124V162H-287Z', '#f3c474', { opacity: 0.45 }),
  oval(-240, 112, 44, 7, '#d9a45c55'),
  oval(246, 110, 40, 7, '#d9a45c55'),
  at(-250, 112, palm(176, 6, 1)),
  at(256, 110, palm(128, 12, 0.82)),
  illustration('herb', { x: -272, y: 104, size: 46, flip: true }),
  illustration('hibiscus', { x: -246, y: 112, size: 32 }),
  illustration('herb', { x: 274, y: 100, size: 42 }),
  illustration('hibiscus', { x: 254, y: 110, size: 24, flip: true }),
  illustration('crab', { x: -160, y: 122, size: 44, rotate: -6 }),
  illustration('turtle', { x: 168, y: 112, size: 50 }),
  illustration('spiral-shell', { x: 232, y: 140, size: 24, rotate: 30 }),
  starfish(-212, 144, 22, pink),
  at(-100, 138, turned(-20, piece(25, blue))),
  at(104, 140, turned(24, piece(24, red))),
]);

const wheel = [
  around(8, line('M0-30V-53', oak.edge, 8.4), oval(0, -52, 5.2, 6.4, wood.light, edged(oak.edge, 1.4)), line('M0-30V-48', wood.light, 5.4)),
  disc(0, 0, 40, 'none', edged(oak.edge, 11)),
  disc(0, 0, 40, 'none', edged(lit(wood), 8.2)),
  around(8, nail(0, -40, 1.7)),
];

// A mast with a board behind the title, a yard behind the two side buttons and a wheel behind the play button.
const signpost = image(250, 310, [
  oval(-2, 138, 38, 7, '#d9a45c88'),
  at(-2, 4, turned(90, timber(266, 17, { tone: oak, radius: 6 }))),
  at(-2, -132, shape('M2-16Q16-21 26-15T44-13Q32-4 22-6T2-3Z', lit(red), edged(red.edge, 1.2)), line('M0 4V-17', oak.edge, 3), disc(0, -18, 3, gold.base, edged(gold.edge, 1))),
  at(-3, 0, bothSides(rope('M0-126L92-106', 2.6))),
  at(-5, -73, timber(222, 76, { radius: 16, boards: 3 }), bothSides(nail(101, -28), nail(101, 28))),
  at(-2.5, 64, timber(150, 22, { tone: oak })),
  at(-1, 36, wheel),
]);

const gull = [
  shape('M2-2Q4-20 20-24Q20-10 12 0Z', steel.light, edged(steel.edge, 1.1)),
  shape('M-14 2L-27-3L-24 3L-27 8L-12 8Z', steel.light, edged(steel.edge, 1.1)),
  at(27, 12, turned(20, piece(16, gold))),
  shape('M-17 4Q-6-5 8-4Q12-13 20-9Q27-4 22 4Q14 16-2 13Q-12 12-17 4Z', downward(WHITE, WHITE, '#d9e8f6'), edged(steel.edge, 1.1)),
  shape('M5 2Q0-20-22-22Q-22-16-17-13Q-19-8-12-6Q-12 4 5 2Z', downward(steel.base, WHITE), edged(steel.edge, 1.1)),
  shape('M23-4L33 1L22 3Z', orange.base, edged(orange.edge, 1)),
  disc(18, -3.6, 1.7, INK),
  oval(15.5, 1.6, 2.4, 1.5, '#ffb0bd'),
];

const splash = image(372, 180, [
  disc(0, 0, 90, outward(WHITE, '#ffffffcc', '#ffffff00')),
  cloud(-96, -44, 64),
  cloud(100, -58, 52),
  at(0, -40, shipAfloat(94)),
  at(0, 50, title(214)),
  at(-140, 20, turned(-18, piece(30, orange))),
  at(142, 10, turned(16, piece(28, green))),
]);

// The page sets this button 20 points above the screen's edge and drifts 6 more, so it is drawn high in its image.
const lowButton = (tone, sign) => image(44, 54, at(0, -7, roundButton(40, tone, sign)));

export default {
  'app/common/splash_screen.png': splash,
  'app/common/splash_screen_620x300.png': splash,
  'StoryApps/Tessivo/backgrounds/home/background_home.png': seaside,
  ...inFolder('StoryApps/Tessivo/chrome/decorative', {
    'home_page_woodboard.png': signpost,
    'Title_home.png': image(220, 90, title(212)),
    // Drawn to the right, so that the title's board does not hide the captain.
    'corvane_home.png': image(176, 150, at(32, 22, shipAfloat(102))),
    'bird_home.png': image(76, 52, gull),
  }),
  ...inFolder('StoryApps/Tessivo/chrome/buttons', {
    'home_page_play_button.png': buttonImage(78, green, 'play'),
    'home_page_setting_button.png': buttonImage(48, purple, 'gear'),
    'home_page_leaderboard_button.png': buttonImage(48, orange, 'cup'),
    'home_page_cart_button.png': lowButton(pink, 'cart'),
    'home_page_facebook_button.png': lowButton(blue, 'friends'),
  }),
};
