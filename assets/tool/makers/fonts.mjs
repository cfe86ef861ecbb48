// The game asks for its fonts under fixed file names; each is one of our two open typefaces.
import { copyJob } from '../core/jobs.mjs';
import { FONT_SOURCES } from '../core/render.mjs';

const nunito = (style) => `node_modules/@expo-google-fonts/nunito/${style}/Nunito_${style}.ttf`;

const FONTS = {
  'segoeui.ttf': nunito('700Bold'),
  'segoeuib.ttf': nunito('800ExtraBold'),
  'segoesc_0.ttf': nunito('600SemiBold_Italic'),
  'segoescb_0.ttf': nunito('800ExtraBold_Italic'),
  'Thonburi.ttf': nunito('600SemiBold'),
  // Lilita One has no Cyrillic, so Russian titles use the bold text font.
  'showg.ttf': FONT_SOURCES.title,
};

export default () => Object.entries(FONTS).map(([name, source]) => copyJob({ source, path: `fonts/${name}` }));
