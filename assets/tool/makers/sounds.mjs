// Music and effects, and the two tables that map sound ids to their files.
import { fileJob } from '../core/jobs.mjs';
import { xliffTable } from '../core/xliff.mjs';
import { record } from '../sound/record.mjs';
import { readScores } from '../sound/scores.mjs';

const TABLES = [
  { name: 'chrome', scores: 'sounds/chrome', folder: 'common/chrome/effects' },
  { name: 'Tessivo', scores: 'sounds/game', folder: 'StoryApps/Tessivo' },
];

export default function* sounds() {
  for (const table of TABLES) {
    const scores = readScores(table.scores);
    for (const score of scores) {
      yield {
        source: score.source,
        outputs: [`audio_mid/${table.folder}/${score.id}.mp3`],
        inputs: [score.abc],
        slow: score.loopSeconds !== undefined,
        make: () => [record(score)],
      };
    }
    // No sound has words, so every language falls back to the English table.
    const units = scores.map(({ id }) => ({ id, source: id, target: `${table.folder}/${id}` }));
    yield fileJob({ source: table.scores, path: `audioxlf/audio_${table.name}_en.xlf`, content: xliffTable(table.name, 'en', units) });
  }
}
