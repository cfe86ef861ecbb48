// Reads a land's scene file; pictures/README.md describes the format.

const FLAGS = ['flip', 'air'];
const SETTINGS = ['turn', 'hue', 'light', 'fade', 'rise', 'tilt', 'sag'];

/** One comma-separated part of a line. Without a name it takes that of `previous`, and its colours if it has none. */
function parseItem(text, previous) {
  const item = { numbers: [], colours: [], options: {} };
  for (const [index, word] of text.trim().split(/\s+/).entries()) {
    const [key, value] = word.split('=');
    if (/^-?[\d.]+$/.test(word) && Number.isFinite(Number(word))) item.numbers.push(Number(word));
    else if (/^#([\da-f]{3}){1,2}$/.test(word)) item.colours.push(word);
    else if (FLAGS.includes(word)) item.options[word] = true;
    else if (SETTINGS.includes(key) && Number.isFinite(Number(value))) item.options[key] = Number(value);
    else if (index === 0 && /^[a-z][a-z\d-]*$/.test(word)) item.name = word;
    else throw new Error(`cannot read "${word}"`);
  }
  if (item.name) return item;
  if (!previous) throw new Error('a line starts with a name');
  return { ...item, name: previous.name, colours: item.colours.length > 0 ? item.colours : previous.colours };
}

/** Runs `work`, and puts the number of a line on whatever it throws. */
export function atLine(number, work) {
  try {
    return work();
  } catch (error) {
    throw new Error(`line ${number}: ${error.message}`, { cause: error });
  }
}

/** The scenes of a file, as `{ title, layers }`; a layer is `{ number, text, items }`. */
export function parseScenes(content) {
  const lists = new Map();
  const expand = (name) => {
    if (!lists.has(name)) throw new Error(`${name} is not defined`);
    return lists.get(name);
  };
  const scenes = [];
  content.split('\n').forEach((raw, index) =>
    atLine(index + 1, () => {
      const text = raw.replace(/\/\/.*/, '').trim();
      const list = /^(\$\w+) = (.+)/.exec(text);
      if (list) lists.set(list[1], list[2]);
      else if (text.startsWith('=')) scenes.push({ title: text.slice(1).trim(), layers: [] });
      else if (text) {
        if (scenes.length === 0) throw new Error('a scene starts with "= its title"');
        const items = [];
        for (const part of text.replace(/\$\w+/g, expand).split(',')) items.push(parseItem(part, items.at(-1)));
        scenes.at(-1).layers.push({ number: index + 1, text, items });
      }
    }),
  );
  return scenes;
}
