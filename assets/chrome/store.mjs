// The store, and the flyouts that offer lives, hints and free diamonds.
import { TONES, WHITE, downward, outward } from './kit/paint.mjs';
import { shallows } from './kit/scenery.mjs';
import { at, disc, edged, faded, image, inFolder, rays, shape, sparkle, waves } from './kit/shapes.mjs';
import { bubble, buttonImage, nail, panel, pill, plankImage, timber, well } from './kit/surfaces.mjs';
import { bulb, diamond, heart } from './kit/treasures.mjs';

const { blue, gold, green, navy, oak, orange, pink, purple, red } = TONES;

// Shared with the settings and the leaderboard: light enough for the leaderboard's black words.
const underwaterPanel = image(420, 280, panel(420, 280, {
  border: 10,
  fill: downward('#dcfbf8', '#b4f0f2', '#8fe2ee', '#6fd2e8', '#5cc8e6'),
  scenery: [
    faded(0.14, [-170, -70, 40, 140].map((x) => shape(`M${x}-140h34l-40 280h-60Z`, downward(WHITE, '#ffffff00')))),
    [[-190, 40, 4], [-184, 22, 2.6], [-191, 6, 1.8], [189, -30, 4.4], [184, -50, 2.8], [190, -66, 2]].map((place) => bubble(...place)),
    at(0, 121, waves(-210, 210, 140, 6, 30, '#ffe9ad')),
  ],
}));

const offerPanel = image(360, 250, panel(360, 250, {
  scenery: [
    at(0, -40, rays(14, 200, outward('#ffd23260', '#ffd23200'))),
    [[-130, -66, 7], [136, -48, 6], [-148, 0, 4], [150, 14, 4]].map((glint) => sparkle(...glint, gold.base)),
    shallows(360, 113),
  ],
}));

const showcase = (width, height) => image(width, height, well(width, height, { rim: gold, inside: { ...purple, light: purple.base, base: purple.dark, dark: purple.edge }, radius: 20 }));

// The buy button covers the foot of the image and the count bubble its top right, so the item is drawn high, with room beside it.
const forSale = (width, height, item) => {
  const size = height - 22;
  return image(width, height, at(0, -7, disc(0, 0, size * 0.6, outward('#ffffff88', '#ffffff00')), item(size)));
};

export default {
  'StoryApps/Tessivo/backgrounds/background.png': underwaterPanel,
  ...inFolder('StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts', {
    'home_page_purchase_wood_tile.png': image(384, 50, timber(380, 42, { radius: 12 }), nail(-183, 0), nail(183, 0)),
    'home_page_purchase_box_on_wood.png': image(76, 30, well(76, 30, { rim: oak })),
    'home_page_purchase_diamond_on_wood.png': image(30, 30, diamond(28)),
    'home_page_purchase_heart_on_wood.png': image(30, 30, heart(27)),
    'home_page_purchase_hint_on_wood.png': image(30, 30, bulb(29)),
    'home_page_purchase_doller_to_diamond_button.png': image(156, 46, pill(156, 46, { ...navy, base: blue.dark, dark: blue.edge })),
    'home_page_purchase_cart_icon.png': buttonImage(42, pink, 'cart'),
    'home_page_purchase_parent_box.png': showcase(150, 60),
    'home_page_purchase_parent_box_heart.png': forSale(88, 56, heart),
    'home_page_purchase_parent_hint.png': forSale(88, 56, bulb),
    'home_page_purchase_number_bubble.png': image(22, 26, disc(0, 0, 10, downward(orange.base, red.dark), edged(WHITE, 1.4))),

    'game_page_purchase_add_button.png': buttonImage(28, green, 'plus'),
    'game_page_purchase_child_box.png': image(64, 26, well(64, 26, { rim: gold })),
    'game_page_purchase_diamond.png': image(24, 18, diamond(16)),

    'game_page_purchase_background.png': offerPanel,
    'game_page_purchase_wood_tile.png': plankImage(240, 38, 1),
    'game_page_purchase_parent_box.png': showcase(176, 82),
    'game_page_purchase_life_symbol.png': forSale(120, 76, heart),
    'game_page_purchase_hint_symbol.png': forSale(120, 76, bulb),
    'game_page_purchase_menu_icon.png': buttonImage(50, orange, 'menu'),
    'game_page_purchase_cart_icon.png': buttonImage(50, pink, 'cart'),
    'game_page_purchase_play_icon.png': buttonImage(50, green, 'play'),
    'game_page_purchase_ads_box.png': image(240, 36, pill(240, 36, purple, 11)),
    'fb_login_share_button.png': buttonImage(28, blue, 'friends', 4),
    'watch_ads_button.png': buttonImage(28, orange, 'film', 4),

    'map_page_diamond_box.png': image(252, 58, pill(252, 50, purple, 18)),
    'map_page_facebook_button.png': buttonImage(38, blue, 'friends'),
    'map_page_watch_ads_button.png': buttonImage(38, orange, 'film'),
    'map_page_diamond_icon.png': image(30, 30, diamond(29)),
  }),
};
