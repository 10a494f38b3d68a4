// Names typed into the page give sorane-cli's text and messages, in both
// spellings; a ?name= link converts at once; choices are remembered.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launchBrowser, openPage, pageUrl, convertTyped, shown, waitForConversion } = require('./browser');
const { cliResults } = require('./reference');

// Hiragana with finals, small kana and long vowels; katakana, half-width
// kana and romaji, which only the official spelling reads; a character the
// conversion drops; a name that fails (a small "ゃ" first); romaji that is
// no romaji; nothing at all.
const kNames = [
  'やまだ たろう',
  'かんだ ゆうこ',
  'さとう きょうこ',
  'はっとり しんいち',
  'おおの こうへい',
  'かわうち ようすい',
  'ふぁみりー てぃな',
  'サトウ タロウ',
  'ｻﾄｳ ﾀﾛｳ',
  'Ohno Kohei',
  'Satō Tarō',
  'やまだ x',
  'ゃまだ',
  'xyz',
  '',
];

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

for (const [spelling, options] of [
  ['table spelling', []],
  ['official spelling', ['--official']],
]) {
  test(`typed names give sorane-cli's text and messages (${spelling})`, async () => {
    const official = options.length > 0;
    const { page, errors } = await openPage(browser, pageUrl());
    const expected = cliResults(kNames, options);
    for (const [i, { name, text, message }] of expected.entries()) {
      // Enter and the button alike.
      const by = i % 2 === 0 ? 'enter' : 'button';
      const got = await convertTyped(page, name, { official, by });
      assert.deepEqual(got, { text, message }, `${name} (${by})`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('a link with ?name= converts at once, and the address keeps the last name', async () => {
  const name = 'yamada tarou';
  const [official] = cliResults([name], ['--official']);
  const { page } = await openPage(browser, pageUrl(`?name=${encodeURIComponent(name)}&official=1`));
  await waitForConversion(page, 0);
  assert.deepEqual(await shown(page), { text: official.text, message: '' });
  assert.equal(await page.$eval('#name', (field) => field.value), name);
  assert.equal(await page.$eval('#official', (box) => box.checked), true);
  assert.equal(await page.$eval('#reading', (line) => line.textContent), '読み: やまだ たろう');

  const [table] = cliResults(['すずき はなこ']);
  assert.deepEqual(await convertTyped(page, 'すずき はなこ'), { text: table.text, message: '' });
  const query = new URL(page.url()).searchParams;
  assert.equal(query.get('name'), 'すずき はなこ');
  assert.equal(query.get('official'), null);
  await page.close();
});

test('the spelling, the copy pattern and clearing on copy are remembered', async () => {
  const first = await openPage(browser, pageUrl());
  await first.page.click('#official');
  await first.page.click('input[name="pattern"][value="3"]');
  await first.page.click('#clear-on-copy');
  await first.page.close();

  const second = await openPage(browser, pageUrl());
  const choices = () =>
    second.page.evaluate(() => ({
      official: document.getElementById('official').checked,
      pattern: document.querySelector('input[name="pattern"]:checked').value,
      clear: document.getElementById('clear-on-copy').checked,
    }));
  assert.deepEqual(await choices(), { official: true, pattern: '3', clear: true });
  // A link's spelling holds for its visit, and is not remembered.
  await second.page.goto(pageUrl('?name=a&official=0'));
  assert.equal((await choices()).official, false);
  await second.page.goto(pageUrl());
  assert.equal((await choices()).official, true);
  await second.page.close();
});
