import { escapeXml } from './svg.mjs';

/** An XLIFF table of `{ id, source, target }` units, in the one group that the game reads. */
export function xliffTable(name, language, units) {
  const lines = units.flatMap(({ id, source, target }) => [
    `        <trans-unit id="${escapeXml(id)}">`,
    `          <source>${escapeXml(source)}</source>`,
    `          <target>${escapeXml(target)}</target>`,
    '        </trans-unit>',
  ]);
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    '<xliff version="1.2">',
    `  <file original="${name}" datatype="plaintext" source-language="en" target-language="${language}">`,
    '    <body>',
    `      <group id="${name}">`,
    ...lines,
    '      </group>',
    '    </body>',
    '  </file>',
    '</xliff>',
    '',
  ].join('\n');
}
