// The story that follows each land. A page shows its scene, then its words, then its surprise.
import { TONES, lit, withPaints } from '../../chrome/kit/paint.mjs';
import { at, box, edged, image } from '../../chrome/kit/shapes.mjs';
import { captain } from '../../chrome/kit/ship.mjs';
import { SHADOW, rope, timber } from '../../chrome/kit/surfaces.mjs';
import { PAGE } from '../../journey/kit/storyProps.mjs';
import { LANDS } from '../../journey/lands.mjs';
import { imageJob, jsonJob } from '../core/jobs.mjs';
import { SourceError, readJson } from '../core/sources.mjs';

const IMAGES = 'StoryApps/Tessivo/story';
const TABLES = 'json/storyApps/Tessivo/story';
const TEXTS = 'texts/stories.json';
const SECONDS_BEFORE_SURPRISE = 1;

// The caption is narrow enough for a 4:3 screen, and has room for two lines of words.
const CAPTION = { imgUri: `${IMAGES}/caption.png`, x: PAGE.width / 2, y: PAGE.height - 40, zIndex: 2 };
const WORDS = { x: CAPTION.x + 34, y: CAPTION.y - 1, width: 390, height: 58, zIndex: 3 };

const caption = image(472, 72, [
  at(0, 2.5, box(466, 64, 20, SHADOW)),
  box(464, 62, 20, lit(TONES.cream), edged(TONES.wood.base, 2.6)),
  at(-199, 0, captain(50)),
]);

// A 4:3 screen is taller than a page. These boards, just beyond its top and bottom, fill the rest.
const BOARD_HEIGHT = 48;
const BOARDS = [-BOARD_HEIGHT / 2 + 1, PAGE.height + BOARD_HEIGHT / 2 - 1].map((y) => ({ imgUri: `${IMAGES}/boards.png`, x: PAGE.width / 2, y, zIndex: -1 }));

const boards = image(PAGE.width, BOARD_HEIGHT, [
  timber(PAGE.width + 20, BOARD_HEIGHT + 4, { boards: 4, radius: 0 }),
  [-1, 1].map((side) => rope(`M${-PAGE.width / 2} ${side * (BOARD_HEIGHT / 2 - 4)}h${PAGE.width}`)),
]);

const narratives = (id, surprise) => [
  { isTextNarrative: true, dialogue: id, ...WORDS, delay: SECONDS_BEFORE_SURPRISE, transitionType: 'SpriteFadeIn' },
  { isImageNarrative: true, imgUri: `${IMAGES}/${id}_surprise.png`, x: surprise.x, y: PAGE.height - surprise.y, zIndex: 1, transitionType: 'SpriteFadeIn' },
];

export default function* stories() {
  const texts = readJson(TEXTS);
  const storyList = [];
  const storySequenceList = [];
  for (const { source, storyId, story } of LANDS) {
    const storySequence = [];
    for (const [number, { scene, surprise }] of story.entries()) {
      const id = `${storyId}_page${number}`;
      if (!texts[id]) throw new SourceError(TEXTS, `there are no words for "${id}"`);
      const bgImgUri = `${IMAGES}/${id}.png`;
      storySequence.push({ storySequenceId: id });
      storySequenceList.push({ id, bgImgUri, decoratives: [CAPTION, ...BOARDS], narratives: narratives(id, surprise) });
      yield imageJob({ source, path: bgImgUri, ...PAGE, body: withPaints(at(0, 0, scene)) });
      yield imageJob({ source, path: `${IMAGES}/${id}_surprise.png`, ...surprise.drawing });
    }
    storyList.push({ id: storyId, storySequence });
  }
  yield imageJob({ path: CAPTION.imgUri, ...caption });
  yield imageJob({ path: BOARDS[0].imgUri, ...boards });
  yield jsonJob({ path: `${TABLES}/StoryMetaInfo.json`, data: { storyList } });
  yield jsonJob({ path: `${TABLES}/StorySequenceMetaInfo.json`, data: { storySequenceList } });
}
