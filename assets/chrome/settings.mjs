// The settings flyout and its promo-code box.
import { TONES, WHITE, downward, lit } from './kit/paint.mjs';
import { at, box, disc, edged, image, inFolder } from './kit/shapes.mjs';
import { buttonImage, pill, roundButton, well } from './kit/surfaces.mjs';
import { embossed } from './kit/symbols.mjs';
import { diamond } from './kit/treasures.mjs';

const { blue, cream, gold, green, navy, orange, pink, purple, red, slate, teal, wood } = TONES;

function toggle(sign, on) {
  const [tone, side] = on ? [green, 1] : [slate, -1];
  return image(124, 38, [
    at(-43, 0, roundButton(38, on ? purple : tone, on ? sign : `${sign}Off`)),
    at(22, 0, [
      well(76, 32, { rim: cream, inside: tone }),
      at(-14 * side, 0, embossed(on ? 'tick' : 'cross', 14, tone)),
      disc(21 * side, 0, 13.5, downward(WHITE, cream.dark), edged(tone.edge, 1.2)),
    ]),
  ]);
}

// Three rows and their gaps fill the column; the words take the right three fifths of a row.
const row = (tone, sign) => image(168, 35, pill(168, 35, tone), at(-52, 0, embossed(sign, 21, tone)));

export default {
  ...inFolder('StoryApps/Tessivo/backgrounds/flyouts/setting_flyouts', {
    'sound_on.png': toggle('speaker', true),
    'sound_off.png': toggle('speaker', false),
    'music_on.png': toggle('note', true),
    'music_off.png': toggle('note', false),
    'promo_code_button.png': image(164, 35, pill(164, 35, purple)),
    'rate_us.png': row({ ...orange, dark: '#dd5c0c' }, 'star'),
    'share_us.png': row(green, 'share'),
    'log_in.png': row(blue, 'friends'),
    'setting_page_diamond_bubble.png': image(34, 34, disc(0, 0, 15.6, downward(pink.dark, pink.dark, pink.base), edged(WHITE, 1.5))),
    'setting_page_diamonds_in_bubble.png': image(22, 12, at(-5.5, 0.5, diamond(9)), at(5.5, 0.5, diamond(9)), diamond(12)),
    'follow_us_facebook.png': buttonImage(42, blue, 'friends'),
    'follow_us_youtube.png': buttonImage(42, orange, 'film'),
    'follow_us_twitter.png': buttonImage(42, purple, 'chat'),
    'follow_us_google.png': buttonImage(42, green, 'globe'),
  }),
  ...inFolder('StoryApps/Tessivo/backgrounds/flyouts/promocode_flyouts', {
    // Only the lowest 64 points slide into view. The words on all three are green, so all three are pale.
    'promocode_background.png': image(380, 100, box(376, 96, 16, cream.light, edged(wood.edge, 4)), box(376, 96, 16, 'none', edged(wood.base, 2))),
    'promo_code_text_box.png': image(130, 26, box(128, 24, 6, WHITE, edged(teal.dark, 1.4))),
    'promocode_redeem_button.png': image(68, 30, pill(68, 30, { base: WHITE, dark: gold.light, edge: gold.dark })),
    'promocode_close_button.png': buttonImage(32, red, 'cross'),
    // Small enough to turn above the message without touching it.
    'promocode_loading.png': image(22, 22, disc(0, 0, 7.5, 'none', edged(navy.base, 6)), disc(0, 0, 7.5, 'none', edged(lit(teal), 4.4))),
  }),
};
