import { FINEST_GRID } from '../puzzles/board.mjs';

/** Pixels two apart make a visible edge when a colour channel differs by this much. */
const EDGE_CONTRAST = 20;
/** A piece with a smaller share of its pixels on an edge looks bare. */
const LEAST_DETAIL = 0.035;

/** The cells of the finest grid that show too little, as `{ column, row }` from 1, in an image of a pixel a point. */
export function bareCells({ width, height, pixels }) {
  const { columns, rows } = FINEST_GRID;
  const differs = (one, other) =>
    [0, 1, 2].some((channel) => Math.abs(pixels[one * 4 + channel] - pixels[other * 4 + channel]) >= EDGE_CONTRAST);
  const edges = new Array(columns * rows).fill(0);
  for (let y = 1; y < height - 1; y++) {
    for (let x = 1; x < width - 1; x++) {
      const at = y * width + x;
      if (differs(at - 1, at + 1) || differs(at - width, at + width)) {
        edges[Math.floor((y * rows) / height) * columns + Math.floor((x * columns) / width)]++;
      }
    }
  }
  const least = (LEAST_DETAIL * width * height) / edges.length;
  return edges.flatMap((count, cell) =>
    count < least ? [{ column: (cell % columns) + 1, row: Math.floor(cell / columns) + 1 }] : [],
  );
}
