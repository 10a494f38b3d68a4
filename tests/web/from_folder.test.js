// The page works from its folder: opened from disk or served by a static
// server, it converts, asks for nothing outside its folder, and a first
// visit with a kana name loads what it needs and no more.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchBrowser, openPage, pageDir, pageUrl, convertTyped, waitForConversion, shown } = require('./browser');
const { cliResults } = require('./reference');
const { serveFolder } = require('./static_server');

const kMaxFirstVisitBytes = 1.5 * 1024 * 1024;
const kName = 'やまだ たろう';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

// The page's files a list of requests asked for, below `base`; fails on a
// request anywhere else. Blobs the page makes itself are no request out.
function filesAskedFor(requests, base) {
  const outside = requests.filter((url) => !url.startsWith(base) && !url.startsWith('blob:'));
  assert.deepEqual(outside, [], 'requests outside the page\'s folder');
  return requests.filter((url) => url.startsWith(base)).map((url) => decodeURIComponent(new URL(url).pathname.slice(new URL(base).pathname.length)));
}

function bytesOf(files) {
  return files.reduce((sum, file) => sum + fs.statSync(path.join(pageDir, file)).size, 0);
}

test('from disk: a kana name converts, from the folder alone, within the first visit\'s size', async () => {
  const [expected] = cliResults([kName]);
  const { page, requests, errors } = await openPage(browser, pageUrl(`?name=${encodeURIComponent(kName)}`));
  await waitForConversion(page, 0);
  assert.deepEqual(await shown(page), { text: expected.text, message: '' });
  const files = filesAskedFor(requests, pathToFileURL(pageDir).href + '/');
  // Neither the name lexicon nor the double glyph set: only the official
  // spelling and dense screens need them.
  assert.deepEqual(files.filter((file) => file.startsWith('data/')).sort(), [
    'data/core.js',
    'data/glyphs-1x.js',
    'data/kana.js',
  ]);
  const bytes = bytesOf(files);
  assert.ok(bytes <= kMaxFirstVisitBytes, `${bytes} bytes loaded`);

  // The official spelling loads the lexicon when first used, once.
  const [official] = cliResults(['さとう たろう'], ['--official']);
  assert.equal((await convertTyped(page, 'さとう たろう', { official: true })).text, official.text);
  await convertTyped(page, 'おおの こうへい', { official: true });
  const lexicon = filesAskedFor(requests, pathToFileURL(pageDir).href + '/').filter((f) => f === 'data/lexicon.js');
  assert.equal(lexicon.length, 1);
  assert.deepEqual(errors, []);
  await page.close();
});

test('from disk: a name in kanji loads the kanji lexicon, once, from the folder', async () => {
  const names = ['山田 太郎', '澤 穂希'];
  const expected = cliResults(names);
  // (The table spelling: the test before left the official one chosen.)
  const query = `?name=${encodeURIComponent(names[0])}&official=0`;
  const { page, requests, errors } = await openPage(browser, pageUrl(query));
  await waitForConversion(page, 0);
  assert.equal((await shown(page)).text, expected[0].text);
  assert.deepEqual(await convertTyped(page, names[1]), { text: expected[1].text, message: expected[1].message });
  const files = filesAskedFor(requests, pathToFileURL(pageDir).href + '/');
  assert.deepEqual(files.filter((file) => file.startsWith('data/')).sort(), [
    'data/core.js',
    'data/glyphs-1x.js',
    'data/kana.js',
    'data/kanji.js',
  ]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('served by a static server: the same, every request to that server', async () => {
  const server = await serveFolder(pageDir);
  try {
    const [expected] = cliResults([kName], ['--official']);
    const { page, requests, errors } = await openPage(
      browser,
      `${server.base}index.html?name=${encodeURIComponent(kName)}&official=1`,
    );
    await waitForConversion(page, 0);
    assert.deepEqual(await shown(page), { text: expected.text, message: '' });
    filesAskedFor(requests, server.base);
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    await server.close();
  }
});

test('a data script missing from the folder is reported on the page', async () => {
  // The glyphs: no picture, so no result. The lexicon: the official
  // spelling goes on by its rules, as the window does without names.dat.
  // The kanji lexicon: a name in kanji cannot be read, and the core says so.
  for (const [missing, name, official, keepsText, said] of [
    ['glyphs-1x', kName, false, false, ''],
    ['lexicon', kName, true, true, ''],
    ['kanji', '山田 太郎', false, false, '\n漢字の読みのデータ (data/kanji.js) が読み込まれていません'],
  ]) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'sorane-web-folder-'));
    try {
      fs.cpSync(pageDir, copy, { recursive: true });
      fs.rmSync(path.join(copy, 'data', `${missing}.js`));
      const url = pathToFileURL(path.join(copy, 'index.html')).href;
      const query = `?name=${encodeURIComponent(name)}${official ? '&official=1' : ''}`;
      const { page, requests } = await openPage(browser, url + query);
      await waitForConversion(page, 0);
      const { text, message } = await shown(page);
      assert.equal(message, `data/${missing}.js を読み込めません${said}`);
      assert.equal(text !== '', keepsText, `${missing}: text ${text}`);
      if (missing === 'kanji') {
        // Typing another name does not ask again at every key; converting
        // it does, once.
        const again = await convertTyped(page, '鈴木 一郎');
        assert.equal(again.message, message);
        const asked = requests.filter((request) => request.endsWith('/data/kanji.js'));
        assert.equal(asked.length, 2, asked.join('\n'));
      }
      await page.close();
    } finally {
      fs.rmSync(copy, { recursive: true, force: true });
    }
  }
});
