import { drawBackdrop, isBackdrop } from './backdrops.mjs';
import { drawScatter } from './scatter.mjs';
import { atLine } from './sceneFile.mjs';
import { Stage } from './stage.mjs';
import { drawThing } from './things.mjs';

const isScatter = ({ items: [{ name }] }) => name === 'scatter' || name === 'sow';

/** The SVG content of a scene, its layers from back to front. */
export function drawScene({ title, layers }) {
  const stage = new Stage();
  const drawLayer = (layer, draw) => {
    stage.seed(title + layer.text);
    return atLine(layer.number, draw);
  };
  const things = [];
  const drawItem = (item) => {
    if (isBackdrop(item.name)) return drawBackdrop(item, stage);
    things.push(drawThing(item, stage));
    return things.at(-1);
  };

  // Scatters are worked out last, when every place that the artist chose is known, and keep their turn in the stack.
  const stack = layers.map((layer) => {
    if (!isScatter(layer)) {
      const drawn = drawLayer(layer, () => layer.items.map(drawItem).join(''));
      return () => drawn;
    }
    const ground = layer.items[0].name === 'sow' ? stage.groundAt : undefined;
    return () => drawLayer(layer, () => drawScatter(layer.items, stage, ground));
  });
  stage.claimSilhouette(things.join(''));
  const content = stack.map((draw) => draw()).join('');
  return stage.definitions + content;
}
