// The shared images: stock buttons, particles, the parents' corner and the template pages.
import { illustration } from '../tool/core/svg.mjs';
import { seaside } from './home.mjs';
import { TONES, WHITE, downward, lit, outward } from './kit/paint.mjs';
import { SAND, palm, starfish } from './kit/scenery.mjs';
import { at, bothSides, box, disc, edged, image, inFolder, mirrored, oval, sparkle, turned } from './kit/shapes.mjs';
import { captain } from './kit/ship.mjs';
import { bunting, buttonImage, medal, panel, pill, plankImage, rope, timber } from './kit/surfaces.mjs';
import { embossed } from './kit/symbols.mjs';
import { title } from './kit/title.mjs';
import { bulb, luckyStar, star } from './kit/treasures.mjs';

const { blue, gold, green, navy, orange, pink, purple, red, slate } = TONES;

const BUTTON = 44;
const flagpost = [turned(90, timber(116, 12, { radius: 5 })), rope('M-6-40L6-36M-6-34L6-30', 2.6), at(0, -56, star(24))];

// It lies behind the 300 x 296 list of the parents' corner, so only its rim shows.
const parentsFrame = image(450, 320, [
  at(-176, 160, palm(236, -4, 0.5)),
  at(180, 160, palm(170, 4, 0.46)),
  bothSides(oval(170, 166, 46, 26, SAND)),
  at(0, 1.5, panel(326, 321, { border: 10, radius: 14 })),
  at(-182, 122, captain(58)),
  starfish(192, 152, 17),
]);

export default {
  ...inFolder('common/chrome/buttons', {
    'home_button.png': buttonImage(BUTTON, orange, 'home'),
    'home_button_1.png': buttonImage(BUTTON, blue, 'home'),
    'next_button.png': buttonImage(BUTTON, green, 'right'),
    'right_navigation_button.png': buttonImage(BUTTON, blue, 'right'),
    'left_navigation_button.png': buttonImage(BUTTON, blue, 'left'),
    'quiz_time_button.png': buttonImage(84, green, 'play'),
    'sticker_button.png': image(BUTTON, BUTTON, medal(BUTTON, pink), luckyStar(27)),
    'cancel_button.png': buttonImage(26, red, 'cross'),
    'score_button.png': image(112, 36, pill(112, 36, purple)),
    'score_button_small.png': image(64, 28, pill(64, 28, purple)),
    'facebook_share_button.png': image(96, 34, pill(96, 34, blue), at(-15, 0, embossed('friends', 20, blue)), at(16, 0, embossed('share', 18, blue))),
    // The parents' corner switches the sounds with the volume images and the music with the voice images.
    'volume_button_1.png': buttonImage(BUTTON, purple, 'speaker'),
    'volume_off_button_1.png': buttonImage(BUTTON, slate, 'speakerOff'),
    'voice_on_button.png': buttonImage(BUTTON, purple, 'note'),
    'voice_off_button.png': buttonImage(BUTTON, slate, 'noteOff'),
  }),
  ...inFolder('common/chrome', {
    'bulb_button.png': image(BUTTON, BUTTON, medal(BUTTON, blue), bulb(27)),
    'parents_frame.png': parentsFrame,
    'app/score_star.png': image(28, 28, star(28)),
    'app/starPartical.png': image(16, 16, star(16)),
    'app/star_sparkle.png': image(16, 16, disc(0, 0, 6, outward('#ffffffcc', '#ffffff00')), sparkle(0, 0, 8)),
    'stickerboard/star_filled.png': image(24, 24, star(24)),
    'quiz/question_bar.png': plankImage(400, 44),
    'quiz/circle_small_0.png': image(10, 10, disc(0, 0, 4, red.base, edged(WHITE, 1.4))),
    'quiz/hand.png': image(44, 44, illustration('backhand-index-pointing-up', { size: 40, rotate: -20 })),
    // White, because the colour picker tints it; fifteen fit across a 4:3 screen.
    'quiz/colorbg.png': image(28, 28, box(25, 25, 8, downward(WHITE, WHITE, '#dddddd'), edged('#999999', 1.4))),
  }),
  ...inFolder('app/common', {
    'background.png': seaside,
    'titlelogo.png': image(180, 74, title(174)),
    'schoolBus.png': image(96, 96, illustration('bus', { size: 94, flip: true })),
    'quiztime_frame.png': image(170, 130, panel(170, 130, { scenery: at(0, -52, bunting(150, 7, 8)) })),
    'quiztime_left_frame.png': image(28, 140, at(0, 2, flagpost)),
    'quiztime_right_frame.png': image(28, 140, at(0, 2, mirrored(flagpost))),
  }),
  ...inFolder('playground/common/images', {
    'right.png': buttonImage(48, green, 'tick'),
    'wrong.png': buttonImage(48, red, 'cross'),
    'fire.png': image(20, 20, disc(0, 0, 10, outward(WHITE, gold.base, '#ff9a2600'))),
  }),
  ...inFolder('common/promotional_promo', {
    'common/age_bubble.png': image(46, 46, disc(0, 0, 21, downward(orange.base, red.dark), edged(WHITE, 2))),
    'round_icons/tessivo_icon.png': image(60, 60, medal(60, blue), captain(40)),
  }),
  // The dark strip behind the white caption of a tile.
  'mtbs.png': image(140, 28, box(140, 28, 5, lit(navy))),
};
