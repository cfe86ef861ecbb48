// Reads the ABC tune books. A tune's title is its sound id.
import { SourceError, listSources, readText } from '../core/sources.mjs';

const DEFAULT_PEAK_DECIBELS = -3;
const DEFAULT_MAX_SECONDS = 2;

const field = (abc, pattern) => abc.match(pattern)?.slice(1);

/** The seconds that a tune lasts, from its metre, its tempo and the bars of its voices. */
function playingTime(source, abc) {
  const metre = field(abc, /^M:(\d+)\/(\d+)/m);
  const tempo = field(abc, /^Q:(\d+)\/(\d+)=(\d+)/m);
  if (!metre || !tempo) throw new SourceError(source, 'a loop needs a metre such as M:3/4 and a tempo such as Q:1/4=96');
  const bars = new Set(abc.split(/^V:/m).map((voice) => voice.split('|').length - 1).filter((count) => count > 0));
  if (bars.size !== 1) throw new SourceError(source, 'the voices of a loop must have the same number of bars');
  const beatsInBar = metre[0] / metre[1] / (tempo[0] / tempo[1]);
  return ([...bars][0] * beatsInBar * 60) / tempo[2];
}

/** Every tune in `folder` as `{ source, id, abc, peakDecibels, maxSeconds, loopSeconds }`; only music has `loopSeconds`. */
export function readScores(folder) {
  return listSources(folder, '.abc').flatMap((source) =>
    readText(source)
      .split(/^(?=X:)/m)
      .filter((abc) => abc.startsWith('X:'))
      .map((abc) => {
        const [id] = field(abc, /^T:(\w+)$/m) ?? [];
        if (!id) throw new SourceError(source, 'every tune needs its sound id as its title');
        return {
          source,
          id,
          abc: `${abc.trim()}\n`,
          peakDecibels: Number(field(abc, /^%%peak (-\d+)$/m)?.[0] ?? DEFAULT_PEAK_DECIBELS),
          maxSeconds: Number(field(abc, /^%%seconds ([\d.]+)$/m)?.[0] ?? DEFAULT_MAX_SECONDS),
          loopSeconds: /^%%loop$/m.test(abc) ? playingTime(source, abc) : undefined,
        };
      }),
  );
}
