// The game page: its backdrop, frames, counters and the features that appear on holes.
import { illustration } from '../tool/core/svg.mjs';
import { TONES, WHITE, downward, lit, outward } from './kit/paint.mjs';
import { SAND, cloud, island, palm, ripples, starfish } from './kit/scenery.mjs';
import { at, box, disc, edged, faded, image, inFolder, rays, shape, sparkle, starOutline, turned } from './kit/shapes.mjs';
import { buttonImage, medal, panel, well } from './kit/surfaces.mjs';
import { bomb, bulb, coin, coins, diamond, luckyStar, magnet, mine, piece, spark, stopwatch, trident } from './kit/treasures.mjs';

const { blue, gold, green, navy, orange, pink, purple, red, wood } = TONES;

// Taller than the screen, because a 4:3 screen shrinks the page. The frames hide the middle, so the edges carry the scene.
const lagoonAtSunset = image(570, 380, [
  at(0, -90, box(570, 200, 0, downward('#5b6fdc', '#9a86ea', '#f9a0c8', '#ffc99a', '#ffeaa6'))),
  at(-120, 0, rays(14, 330, outward('#fff6c870', '#fff6c830', '#fff6c800')), disc(0, 0, 90, outward('#fffbe0', '#ffe9a088', '#ffe9a000')), disc(0, 0, 34, '#fff8d6')),
  [[-196, -150, 3], [-140, -132, 2], [-92, -152, 3.4], [72, -146, 2.4], [120, -128, 3], [160, -154, 2.2], [-30, -176, 3], [230, -174, 3]].map((star) => sparkle(...star, '#fff8d6')),
  faded(0.8, cloud(-150, -116, 84, '#ffc2dc'), cloud(96, -112, 70, '#ffc2dc'), cloud(262, -100, 90, '#ffc2dc'), cloud(-266, -42, 60, '#ffd9b8')),
  at(0, 100, box(570, 190, 0, downward('#8fe6dc', '#36bfd6', '#1f9fd0', '#43cfd8'))),
  island(-250, 6, 90, '#58b8a8'),
  island(170, 6, 150, '#58b8a8'),
  at(0, 14, ripples(570, 110, 70)),
  shape('M-285 92Q-220 88-160 108T20 120T285 108V190H-285Z', WHITE, { opacity: 0.7 }),
  shape('M-285 98Q-220 94-160 114T20 125T285 114V190H-285Z', SAND),
  at(-280, 112, palm(196, 22, 0.85)),
  at(292, 140, palm(270, -6, 0.9)),
  starfish(-150, 153, 15),
  starfish(150, 170, 18, pink),
  illustration('spiral-shell', { x: -20, y: 154, size: 14, rotate: 40 }),
  illustration('crab', { x: 172, y: 151, size: 20 }),
  illustration('spiral-shell', { x: -110, y: 174, size: 18 }),
]);

const glowing = (size, drawing) => image(size, size, disc(0, 0, size / 2, outward('#ffffffdd', '#ffffffaa', '#ffffff00')), drawing);

export default {
  ...inFolder('StoryApps/Tessivo/chrome/decorative', {
    'jigsaw_game_area_bg.png': lagoonAtSunset,
    'jigsaw_gamepage_firefly.png': image(12, 12, disc(0, 0, 6, outward('#fffde0', '#fff27a99', '#fff27a00')), disc(0, 0, 1.4, WHITE)),

    // The field is exactly the 385 x 240 of a puzzle picture, and pale so that grey cut lines and dark holes show on it.
    'jigsaw_image_area.png': image(405, 260, [
      panel(405, 260, { border: 9, radius: 13 }),
      box(385, 240, 1, downward('#fffaea', '#fdeecb'), edged(wood.edge, 1.4)),
    ]),
    // Mahogany: lighter than the night skies, darker than sand and redder than bark, so that every piece keeps its outline.
    'jigsaw_piece_area.png': image(100, 260, panel(100, 260, { border: 4.5, radius: 13, fill: downward('#92362e', '#822c28') })),

    // At 4:3 the icons of the score and the moves counters just clear each other.
    'gamepage_score_border.png': image(82, 33, well(82, 33)),
    'gamepage_move_border.png': image(64, 33, well(64, 33)),
    'gamepage_time_border.png': image(82, 33, well(82, 33)),
    'gamepage_score_decoration.png': image(26, 26, at(-1.5, 0, coin(23))),
    'gamepage_move_decoration.png': image(28, 28, turned(-10, piece(24, green))),
    'gamepage_timer_decoration.png': image(30, 29, at(1, 0, stopwatch(28))),
    'gamepage_hint_number.png': image(23, 23, disc(0, 0, 10.6, downward(red.base, red.dark), edged(WHITE, 1.4))),

    'game_element_coins.png': glowing(34, coins(30)),
    'game_element_diamonds.png': image(30, 30, diamond(28)),
    'game_element_mine.png': glowing(34, mine(33)),
    'game_element_timebomb.png': glowing(40, bomb(39)),
    'game_element_star.png': glowing(34, luckyStar(31)),
    'game_element_magnet.png': glowing(34, magnet(30)),
    'game_element_magnetfield.png': image(24, 24, spark(24)),
    // The dark boss in the middle is the ground of the countdown.
    'game_element_trishul.png': image(32, 54, at(0, -2, trident(50)), disc(0, 1, 9.6, lit(navy), edged(gold.base, 1.5))),
    'explosion_particle.png': image(16, 16, shape(starOutline(7, 7.4, 4.2), outward(WHITE, gold.base, orange.dark))),
  }),
  ...inFolder('StoryApps/Tessivo/chrome/buttons', {
    'gamepage_pause_button.png': buttonImage(39, blue, 'pause'),
    'gamepage_hints_button.png': image(36, 36, medal(36, purple), at(0, 0.5, bulb(22))),
  }),
};
