// The web page's weight and speed in headless Chromium: what a first visit
// loads, and the time from opening the page to the first conversion shown,
// for a kana name and for a name in kanji (which loads the kanji lexicon).
//
//   NODE_PATH=build/tests/web/node_modules node bench/web_page.js [PAGE_DIR] [RUNS]
//
// PAGE_DIR defaults to build/wasm/page (the page a native build makes; the
// wasm preset's is build-wasm/page), RUNS to 15. Each run opens
// index.html?name=… from disk in a new, empty browser context, so nothing is
// cached, and reads the page's mark of its first finished conversion
// ("sorane:converted"), whose time counts from the start of the navigation.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const pageDir = path.resolve(process.argv[2] || 'build/wasm/page');
const runs = Number(process.argv[3] || 15);

function kilobytes(bytes) {
  return `${(bytes / 1024).toFixed(1)} KB`;
}

// A data script's files: their size, and the size of their gzip stream
// (the script's base64 text without its padding, times 3/4).
function packedSizes(file) {
  const script = fs.readFileSync(file, 'latin1');
  const manifest = JSON.parse(script.match(/arrive\("[^"]*", (\[.*\]),\n/)[1]);
  const base64 = script.match(/\n"([A-Za-z0-9+/]*)=*"\);/)[1];
  return { raw: manifest.reduce((sum, [, size]) => sum + size, 0), gzip: Math.floor((base64.length * 3) / 4) };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function firstConversion(browser, query, ratio) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: ratio });
  const files = new Set();
  page.on('request', (request) => files.add(request.url()));
  await page.goto(pathToFileURL(path.join(pageDir, 'index.html')).href + query);
  await page.waitForFunction(() => performance.getEntriesByName('sorane:converted').length > 0);
  const ms = await page.evaluate(() => performance.getEntriesByName('sorane:converted')[0].startTime);
  await context.close();
  const bytes = [...files]
    .filter((url) => url.startsWith('file:'))
    .reduce((sum, url) => sum + fs.statSync(new URL(url)).size, 0);
  return { ms, bytes, files: files.size };
}

async function main() {
  console.log(`page: ${pageDir}`);
  for (const file of ['index.html', 'page.css', 'page.js', 'data_scripts.js', 'sorane-core.js']
    .concat(fs.readdirSync(path.join(pageDir, 'data')).map((f) => `data/${f}`))) {
    const where = path.join(pageDir, file);
    const packed = file.startsWith('data/') ? packedSizes(where) : null;
    console.log(`  ${file.padEnd(20)} ${kilobytes(fs.statSync(where).size)}` +
      (packed ? ` (files ${kilobytes(packed.raw)}, gzip ${kilobytes(packed.gzip)})` : ''));
  }
  const browser = await puppeteer.launch({
    executablePath: process.env.SORANE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const name = encodeURIComponent('やまだ たろう');
    const kanjiName = encodeURIComponent('山崎 太郎');
    for (const [label, query, ratio] of [
      ['kana name, ratio 1', `?name=${name}`, 1],
      ['kana name, ratio 2', `?name=${name}`, 2],
      ['kana name, official spelling, ratio 1', `?name=${name}&official=1`, 1],
      ['name in kanji, ratio 1', `?name=${kanjiName}`, 1],
    ]) {
      const results = [];
      for (let i = 0; i < runs; ++i) results.push(await firstConversion(browser, query, ratio));
      const times = results.map((r) => r.ms);
      console.log(`${label}: ${kilobytes(results[0].bytes)} in ${results[0].files} files; ` +
        `first conversion ${median(times).toFixed(0)} ms median ` +
        `(${Math.min(...times).toFixed(0)}–${Math.max(...times).toFixed(0)}, ${runs} runs)`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
