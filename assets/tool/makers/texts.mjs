// texts/*.json hold each key in every language; chrome.json becomes the shared table and the rest the game's own.
import { fileJob } from '../core/jobs.mjs';
import { SourceError, listSources, readJson, stem } from '../core/sources.mjs';
import { xliffTable } from '../core/xliff.mjs';

// Every language that the game has a table for: the rest read the English one.
export const LANGUAGES = ['en', 'zh', 'fr', 'it', 'de', 'es', 'ru', 'ko', 'ja', 'hu', 'pt', 'ar', 'pl', 'tr'];

const placeholders = (text) => (text.match(/\{\d\}/g) ?? []).sort().join('');

function checkTranslations(source, key, translations) {
  for (const language of LANGUAGES) {
    const text = translations?.[language];
    if (typeof text !== 'string' || text === '') throw new SourceError(source, `"${key}" has no "${language}" text`);
    if (placeholders(text) !== placeholders(translations.en)) {
      throw new SourceError(source, `the "${language}" text of "${key}" has other placeholders than the English one`);
    }
  }
}

function readTexts() {
  const texts = new Map();
  for (const source of listSources('texts', '.json')) {
    for (const [key, translations] of Object.entries(readJson(source))) {
      if (texts.has(key)) throw new SourceError(source, `"${key}" is also in assets/${texts.get(key).source}`);
      checkTranslations(source, key, translations);
      texts.set(key, { source, key, translations, table: stem(source) === 'chrome' ? 'chrome' : 'Tessivo' });
    }
  }
  return [...texts.values()];
}

export default function* textTables() {
  const texts = readTexts();
  for (const table of new Set(texts.map((text) => text.table))) {
    for (const language of LANGUAGES) {
      const units = texts
        .filter((text) => text.table === table)
        .map(({ key, translations }) => ({ id: key, source: translations.en, target: translations[language] }));
      const path = `language/${language}/resource_${table}_${language}.xlf`;
      yield fileJob({ source: 'texts', path, content: xliffTable(table, language, units) });
    }
  }
}
