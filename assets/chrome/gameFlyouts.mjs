// The flyouts of the game page: pause, score board, introduction and failure.
import { text } from '../tool/core/svg.mjs';
import { TONES, WHITE, downward, lit, outward } from './kit/paint.mjs';
import { cloud, shallows } from './kit/scenery.mjs';
import { at, bothSides, box, disc, edged, faded, image, inFolder, line, mirrored, rays, shape, sparkle, turned } from './kit/shapes.mjs';
import { captain, shipAfloat } from './kit/ship.mjs';
import { bunting, buttonImage, panel, plankImage, rope, well } from './kit/surfaces.mjs';
import { symbol } from './kit/symbols.mjs';
import { bomb, coin, coins, hole, luckyStar, magnet, mine, piece, star, starImages, stopwatch, trident } from './kit/treasures.mjs';

const { blue, gold, green, navy, orange, pink, purple, red, slate, teal } = TONES;

const SKY = downward('#8fdcff', '#dff7ff', '#fff6da');

// The pause flyout sets its buttons 7 points left of the image's centre, so the board hangs there too.
const pauseBoard = panel(256, 166, {
  fill: SKY,
  scenery: [cloud(-78, -44, 50), cloud(84, -36, 42), at(0, -42, shipAfloat(54)), shallows(256, 72)],
});
const hangingPauseBoard = image(270, 230, at(-7, 0, bothSides(rope('M-84-120V-44', 5)), at(0, 26, pauseBoard)));

const ribbon = [
  bothSides(shape('M-96-4H-129L-119 12L-129 28H-96Z', red.dark, edged(red.edge, 1.5))),
  shape('M-112-12Q0-38 112-12V20Q0-6-112 20Z', lit(red), edged(red.edge, 1.5)),
  line('M-108-7Q0-32 108-7M-108 14.5Q0-11 108 14.5', gold.light, 1, { strokeDasharray: '3 3', opacity: 0.8 }),
];
const scoreBoard = image(260, 270, [
  at(0, 12, panel(236, 194, { scenery: [at(0, -50, rays(12, 170, outward('#ffd23270', '#ffd23200'))), shallows(236, 86)] })),
  at(0, -72, ribbon),
]);

const plaque = (icon) => image(164, 38, well(150, 35), at(-64, 0, icon));

const numbered = (number, drawing) => [drawing, text(number, { x: -3, y: 9, size: 19, outline: navy.base })];
const inRow = (draw) => [at(-46, 10, draw(0)), at(0, -6, draw(1)), at(46, 10, draw(2))];
const curvedArrow = (d, x, y, degrees) => [line(d, orange.dark, 4), at(x, y, turned(degrees, symbol('play', 13, orange.dark)))];

const movingPiece = [at(30, 18, hole(58)), at(-30, 10, turned(-14, piece(58, green))), curvedArrow('M-18-30Q8-52 30-26', 31, -24, 52)];
const scoreGoal = [at(-28, 16, coin(50)), at(28, 16, coin(50)), at(0, -8, star(80))];

/** What each introduction shows, by the name of the goal or feature. */
const INTRODUCTIONS = {
  timer: stopwatch(98),
  move: movingPiece,
  score: scoreGoal,
  goldcoins: coins(98),
  mine: mine(98),
  timebomb: bomb(110),
  magnet: [at(-14, 8, magnet(80)), at(40, -34, turned(20, piece(32, green))), at(48, 4, turned(-15, piece(26, blue)))],
  poseidon: [turned(14, trident(108)), sparkle(-36, -22, 9), sparkle(40, 14, 7)],
  luckystars: inRow((index) => luckyStar(index === 1 ? 62 : 46)),
  presolved_pieces: [at(-22, 0, piece(70, blue)), at(25, 0, hole(70)), at(-30, 30, disc(0, 0, 14, lit(green), edged(WHITE, 2)), symbol('tick', 16))],
  black_holes: [at(-22, 0, piece(70, orange)), at(25, 0, piece(70, navy))],
  flipped_pieces: [at(-36, 10, piece(56, purple)), at(36, 10, mirrored(piece(56, purple))), curvedArrow('M-24-28Q0-52 22-30', 24, -28, 48)],
  garbage_pieces: [at(-32, 4, piece(58, green)), at(32, -2, turned(18, piece(58, pink))), at(44, 26, disc(0, 0, 14, lit(red), edged(WHITE, 2)), symbol('cross', 15))],
  sequential_holes: inRow((index) => numbered(index + 1, hole(50, index ? '#3a4560' : teal.dark))),
  sequential_pieces: inRow((index) => numbered(index + 1, piece(50, [red, gold, blue][index]))),
};

/** What each failure shows under the ban sign. */
const FAILURES = {
  timer: stopwatch(72),
  move: piece(66, green),
  score: coins(70),
  timebomb: bomb(84),
  mine: mine(76),
  Other: captain(72),
};

const elements = (prefix, width, height, drawings) =>
  Object.fromEntries(Object.entries(drawings).map(([name, drawing]) => [`${prefix}${name}.png`, image(width, height, drawing)]));

export default {
  ...inFolder('StoryApps/Tessivo/backgrounds/flyouts', {
    'pause_flyout_background.png': hangingPauseBoard,
    'introduction_flyout_background.png': image(340, 210, panel(340, 210, {
      fill: SKY,
      scenery: [cloud(-112, -26, 62), cloud(114, 2, 54), at(0, -72, bunting(318, 9, 15)), shallows(340, 88)],
    })),
  }),
  ...inFolder('StoryApps/Tessivo/chrome/buttons', {
    // The margin keeps the outer buttons off the board's frame.
    'menu_button_pause_flyout.png': buttonImage(54, orange, 'menu', 8),
    'repeat_button_pause_flyout.png': buttonImage(54, blue, 'repeat', 8),
    'sound_button_pause_flyout.png': buttonImage(54, purple, 'note', 8),
    'sound_off_button_pause_flyout.png': buttonImage(54, slate, 'noteOff', 8),
    'play_button_pause_flyout.png': buttonImage(68, green, 'play'),
  }),
  ...inFolder('StoryApps/Tessivo/chrome/decorative', {
    // Only its size is used: a touch outside it closes the pause flyout.
    'pause_flyout_container.png': image(270, 190, pauseBoard),
    'scoreboard_star_partical.png': image(18, 18, star(18)),

    'introduction_flyout_title_plank.png': plankImage(220, 40, 2),
    'introduction_flyout_info_plank.png': plankImage(392, 44, 4),
    'introduction_flyout_element_glow.png': image(160, 160, rays(12, 80, outward('#fff59a', '#fff59acc', '#fff59a00')), disc(0, 0, 66, outward(WHITE, '#ffffffcc', '#ffffff00'))),
    ...elements('introduction_flyout_element_', 150, 116, INTRODUCTIONS),

    'levelfailed_flyout_title.png': plankImage(380, 42, 3),
    'levelfailed_flyout_ban.png': image(112, 112, [
      faded(0.8, turned(45, box(100, 6, 0, red.base))),
      disc(0, 0, 50, 'none', edged(red.edge, 10.5)),
      disc(0, 0, 50, 'none', edged(lit(red), 8)),
    ]),
    'levelfailed_flyout_retry_button.png': buttonImage(64, green, 'repeat'),
    ...elements('level_failed_flyout_element_', 88, 88, FAILURES),
  }),
  ...inFolder('StoryApps/Tessivo/scoreboard', {
    'scoreboard_background.png': scoreBoard,
    'scoreboard_time.png': plaque(stopwatch(34)),
    'scoreboard_score_button.png': plaque(coin(32)),
    'scoreboard_menu_button.png': buttonImage(52, orange, 'menu'),
    'scoreboard_play_button.png': buttonImage(66, green, 'play'),
    'scoreboard_repeat_button.png': buttonImage(52, blue, 'repeat'),
    ...starImages('scoreboard_star', 62, 80),
  }),
};
