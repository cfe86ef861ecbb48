/** The size of a puzzle picture and of its mask, in points. */
export const WIDTH = 385;
export const HEIGHT = 240;

/** On a finer grid the game counts pieces as tiny and places them itself. */
export const FINEST_GRID = { columns: 9, rows: 7 };

export const LANDS = 8;
export const LEVELS_PER_LAND = 8;
