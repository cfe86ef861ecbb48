// The story that follows each land. A page shows its scene, then its words, then its surprise.
import { TONES, lit, withPaints } from '../../chrome/kit/paint.mjs';
import { at, box, edged, image } from '../../chrome/kit/shapes.mjs';
import { captain } from '../../chrome/kit/ship.mjs';
import { SHADOW } from '../../chrome/kit/surfaces.mjs';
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
      storySequenceList.push({ id, bgImgUri, decoratives: [CAPTION], narratives: narratives(id, surprise) });
      yield imageJob({ source, path: bgImgUri, ...PAGE, body: withPaints(at(0, 0, scene)) });
      yield imageJob({ source, path: `${IMAGES}/${id}_surprise.png`, ...surprise.drawing });
    }
    storyList.push({ id: storyId, storySequence });
  }
  yield imageJob({ path: CAPTION.imgUri, ...caption });
  yield jsonJob({ path: `${TABLES}/StoryMetaInfo.json`, data: { storyList } });
  yield jsonJob({ path: `${TABLES}/StorySequenceMetaInfo.json`, data: { storySequenceList } });
}
