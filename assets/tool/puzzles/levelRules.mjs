import { SourceError } from '../core/sources.mjs';
import { LEVELS_PER_LAND } from './board.mjs';
import { parseGridId } from './mask.mjs';
import { SECONDS_TO_DEFUSE, shortestFuse, slowPlay } from './slowChild.mjs';

const PLAIN_LEVELS = 2;
const FEWEST_PIECES = 6;
const MOST_PIECES_WITH_TIME_BOMBS = 24;
const FEWEST_PIECES_WITH_MAGNETS = 20;
const HIGHEST_MINE_PERCENT = 25;
const MARGIN = 1.1;

const percent = (key, introduced = true) => ({ key, isOn: (level) => level[key] > 0, introduce: introduced && key });
const goal = (key) => ({ isOn: (level) => level[key] > 0 });
const sequence = (type) => ({ isOn: (level) => level.sequenceType === type, introduce: `sequence_${type}s` });

/** Everything that makes a level more than plain, with the "introduce" value that presents it, if there is one. */
const FEATURES = {
  'gold coins': percent('goldCoinHolesPercent'),
  diamonds: percent('diamondHolesPercent', false),
  mines: percent('mineHolesPercent'),
  'time bombs': percent('timebombHolesPercent'),
  magnets: percent('magnetHolesPercent'),
  tridents: percent('poseidonHolesPercent'),
  'lucky stars': percent('luckyStarsHolesPercent'),
  'pre-solved pieces': percent('presolvedPiecesPercent', false),
  'black holes': percent('blackHolesPercent', false),
  'flipped pieces': percent('flippedPiecesPercent'),
  decoys: percent('garbagePiecesPercent'),
  'sequential holes': sequence('hole'),
  'sequential pieces': sequence('piece'),
  'a moves goal': goal('movegoal'),
  'a score goal': goal('scoregoal'),
};

/** Pairs that would block the child, or of which one would never show. */
const CLASHES = {
  diamonds: ['a moves goal'],
  'time bombs': ['mines', 'decoys'],
  // On a narrow screen a flipped piece, dropped on its own hole, could set off a mine next door.
  mines: ['flipped pieces'],
  'sequential pieces': ['time bombs', 'mines', 'magnets', 'decoys'],
  'sequential holes': ['mines', 'magnets', 'tridents', 'lucky stars'],
};

const isWhole = (low, high) => (value) => Number.isInteger(value) && value >= low && value <= high;
const REQUIRED_KEYS = ['levelId', 'gridId', 'complexityFactor', 'timegoal'];
const VALID = {
  levelId: (value) => typeof value === 'string',
  gridId: (value) => parseGridId(value)?.pieces >= FEWEST_PIECES,
  complexityFactor: (value) => typeof value === 'number' && value >= 1 && value <= 1.8,
  introduce: (value) => typeof value === 'string',
  sequenceType: (value) => value === 'hole' || value === 'piece',
  timegoal: isWhole(1, 3599),
  movegoal: isWhole(1, 999),
  scoregoal: isWhole(1, 99999),
  ...Object.fromEntries(Object.values(FEATURES).flatMap(({ key }) => (key ? [[key, isWhole(1, 100)]] : []))),
};

const featuresOf = (level) => Object.keys(FEATURES).filter((name) => FEATURES[name].isOn(level));

function* formFaults(level, index) {
  for (const key of REQUIRED_KEYS) if (!(key in level)) yield `"${key}" is missing`;
  for (const [key, value] of Object.entries(level)) {
    if (!Object.hasOwn(VALID, key)) yield `"${key}" is not a key of a level`;
    else if (!VALID[key](value)) yield `"${key}" cannot be ${JSON.stringify(value)}`;
  }
  if (level.levelId !== `level${index}`) yield `"levelId" must be "level${index}"`;
}

function* mixFaults(level, land) {
  const { pieces } = parseGridId(level.gridId);
  const features = featuresOf(level);
  const has = (name) => features.includes(name);
  for (const name of features) {
    for (const other of CLASHES[name] ?? []) if (has(other)) yield `${name} cannot go with ${other}`;
  }
  if (has('a moves goal') && has('a score goal')) yield 'a level has one goal besides its time';
  if (has('decoys') && land === 0) yield 'decoys need an earlier land to come from';
  if (has('magnets') && pieces < FEWEST_PIECES_WITH_MAGNETS) yield `magnets need ${FEWEST_PIECES_WITH_MAGNETS} pieces`;
  if (has('time bombs') && pieces > MOST_PIECES_WITH_TIME_BOMBS) {
    yield `time bombs allow ${MOST_PIECES_WITH_TIME_BOMBS} pieces at most`;
  }
}

function* fairnessFaults(level) {
  const play = slowPlay(level, parseGridId(level.gridId).pieces);
  const [seconds, moves] = [Math.ceil(play.seconds * MARGIN), Math.ceil(play.moves * MARGIN)];
  const score = Math.floor(play.score / MARGIN);
  if (level.timegoal < seconds) yield `a slow child needs a "timegoal" of ${seconds} or more`;
  if (level.movegoal < moves) yield `a slow child needs a "movegoal" of ${moves} or more`;
  if (level.scoregoal > score) yield `a slow child needs a "scoregoal" of ${score} or less`;
  if (level.mineHolesPercent > HIGHEST_MINE_PERCENT)
    yield `over ${HIGHEST_MINE_PERCENT} percent, mines block the last hole`;
  if (level.timebombHolesPercent && shortestFuse(level) <= SECONDS_TO_DEFUSE) {
    yield `a fuse of ${shortestFuse(level)} seconds is too short for a slow child: raise "complexityFactor"`;
  }
}

/** `earlier` holds the features of every level before this one. */
function* orderFaults(level, earlier) {
  const features = featuresOf(level);
  const fresh = features.find((name) => !earlier.flat().includes(name));
  if (earlier.length < PLAIN_LEVELS && fresh) yield `the first ${PLAIN_LEVELS} levels are plain`;
  if (fresh && features.length > 1) yield `${fresh} must first appear alone`;
  const introduce = FEATURES[fresh]?.introduce || undefined;
  if (level.introduce !== introduce)
    yield introduce ? `"introduce" must be "${introduce}"` : 'nothing here needs "introduce"';
}

/** Checks the level files, given as `{ source, data }` in the order of the lands, and throws the first fault found. */
export function checkLevels(lands) {
  const earlier = [];
  lands.forEach(({ source, data }, land) => {
    if (data?.mLevelId !== `mlevel${land}` || !Array.isArray(data.levels) || data.levels.length !== LEVELS_PER_LAND) {
      throw new SourceError(source, `needs the "mLevelId" "mlevel${land}" and ${LEVELS_PER_LAND} "levels"`);
    }
    data.levels.forEach((entry, index) => {
      const level = Object(entry);
      const checks = [
        formFaults(level, index),
        mixFaults(level, land),
        fairnessFaults(level),
        orderFaults(level, earlier),
      ];
      for (const faults of checks) for (const fault of faults) throw new SourceError(source, `level${index}: ${fault}`);
      earlier.push(featuresOf(level));
    });
  });
  const rare = Object.keys(FEATURES).find((name) => earlier.filter((features) => features.includes(name)).length < 2);
  if (rare) throw new SourceError(lands.at(-1).source, `by the last level, ${rare} must have appeared and returned`);
}
