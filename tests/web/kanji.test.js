// Names written in kanji: the page converts them as sorane-cli does, offers
// the readings of each part in doubt, and remembers what the user chooses
// or types, so that it wins on the next visit.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { openPage, launchBrowser, pageUrl, convertTyped, conversions, waitForConversion, shown } =
  require('./browser');
const { cliResults, cliReadings } = require('./reference');

// A well-known person and a part with one reading (certain); parts read
// several ways, one alone; a part no source knows, alone too (no split
// then); kanji with kana and with romaji; no space; old and variant forms
// (髙 for 高, 澤 for 沢).
const kNames = [
  '山田 太郎',
  '鈴木 一朗',
  '山崎 太郎',
  '山崎',
  '山田 汰門',
  '汰門',
  '田中 さくら',
  '山田 Taro',
  '山田太郎',
  '山崎太郎',
  '髙橋 一郎',
  '澤 穂希',
];

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

// A page at `query` in a browser context of its own, so that what one test
// remembers is not seen by another.
async function openFresh(query) {
  const context = await browser.createBrowserContext();
  const opened = await openPage(context, pageUrl(query));
  await waitForConversion(opened.page, 0);
  return { ...opened, context };
}

// The reading line, and for each part offered, its place in the name, its
// label, and the options of its list or the text of its field.
function offered(page) {
  return page.evaluate(() => ({
    reading: document.getElementById('reading').textContent,
    parts: [...document.querySelectorAll('#part-readings select, #part-readings input')].map((control) => ({
      part: Number(control.id.replace('part-reading-', '')),
      label: control.labels[0].textContent,
      ...(control.tagName === 'SELECT'
        ? { options: [...control.options].map((option) => option.value), chosen: control.value }
        : { typed: control.value }),
    })),
  }));
}

// Picks the option `reading` of the list `id` and waits for the conversion
// it starts.
async function choose(page, id, reading) {
  const before = await conversions(page);
  await page.select(id, reading);
  await waitForConversion(page, before);
}

// sorane-cli's message for `name` without its lines on `parts` (a note on
// their readings, or the message leaving them out): what is left once the
// user has given their readings.
function messageWithout(name, parts) {
  const [{ message }] = cliResults([name]);
  const about = (line, part) => line.startsWith(`「${part}」を`) || line.endsWith(`: 「${part}」`);
  return message
    .split('\n')
    .filter((line) => !parts.some((part) => about(line, part)))
    .join('\n');
}

for (const [spelling, options] of [
  ['table spelling', []],
  ['official spelling', ['--official']],
]) {
  test(`names in kanji give sorane-cli's text, notes and best reading (${spelling})`, async () => {
    const official = options.length > 0;
    const { page, errors } = await openPage(browser, pageUrl());
    const expected = cliResults(kNames, options);
    for (const { name, text, message } of expected) {
      assert.deepEqual(await convertTyped(page, name, { official }), { text, message }, name);
      // The reading converted: sorane-cli's best candidate, where it has one.
      const [best] = cliReadings(name);
      if (best) assert.equal((await offered(page)).reading, `読み: ${best.reading}`, name);
    }
    // A kana name after them: no readings to choose.
    await convertTyped(page, 'やまだ たろう', { official });
    assert.deepEqual(await offered(page), { reading: '読み: やまだ たろう', parts: [] });
    assert.equal(await page.$eval('#part-readings', (group) => group.hidden), true);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test("each part read several ways offers sorane-cli's readings, best first", async () => {
  const { page } = await openPage(browser, pageUrl());
  for (const name of ['山崎 太郎', '山崎', '澤 穂希', '髙橋 一郎', '山田 汰門']) {
    await convertTyped(page, name);
    // Parts in doubt are those sorane-cli's notes name, and the unknown one.
    const [{ message }] = cliResults([name]);
    const doubtful = [...message.matchAll(/^「(.+?)」を/gm)].map((match) => match[1]);
    const { parts } = await offered(page);
    const lists = parts.filter((part) => part.options);
    assert.deepEqual(lists.map((part) => part.label), doubtful.map((part) => `「${part}」の読み`), name);
    // sorane-cli lists whole names, the parts' readings combined by rank
    // (none while a part is unknown): each part's readings in the order
    // they first appear there are the first of its list, all of them when
    // sorane-cli did not stop at 20.
    const candidates = cliReadings(name);
    for (const part of lists) {
      const readings = [...new Set(candidates.map((c) => c.reading.split(' ')[part.part]))];
      assert.deepEqual(part.options.slice(0, readings.length), readings, `${name}: ${part.label}`);
      if (candidates.length > 0 && candidates.length < 20) assert.equal(part.options.length, readings.length, `${name}: ${part.label}`);
      assert.equal(part.chosen, part.options[0]);
    }
  }
  await page.close();
});

test('a reading chosen from the keyboard converts again and wins on the next visit', async () => {
  const name = '山崎 太郎';
  const { page, context, errors } = await openFresh(`?name=${encodeURIComponent(name)}`);
  // Reached with Tab from the name field, past 変換, and named by its label.
  await page.focus('#name');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  const focused = await page.evaluate(() => document.activeElement.id);
  assert.equal(focused, 'part-reading-0');
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const named = (node) => [node, ...(node.children ?? []).flatMap(named)];
  assert.ok(
    named(tree).some((node) => node.role === 'combobox' && node.name === '「山崎」の読み'),
    'a combo box named 「山崎」の読み',
  );

  const before = await conversions(page);
  await page.keyboard.press('ArrowDown'); // the second reading, やまさき
  await waitForConversion(page, before);
  const [expected] = cliResults(['やまさき たろう']);
  assert.deepEqual(await shown(page), { text: expected.text, message: messageWithout(name, ['山崎']) });
  const after = await offered(page);
  assert.equal(after.reading, '読み: やまさき たろう');
  // The list stays, the choice first and chosen, and keeps the focus.
  assert.equal(after.parts[0].chosen, 'やまさき');
  assert.equal(after.parts[0].options[0], 'やまさき');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'part-reading-0');
  await page.close();

  // Next visit, the name written without a space: the same part, read so.
  const again = await openPage(context, pageUrl(`?name=${encodeURIComponent('山崎太郎')}`));
  await waitForConversion(again.page, 0);
  assert.equal((await shown(again.page)).text, expected.text);
  assert.equal((await offered(again.page)).parts[0].chosen, 'やまさき');
  assert.deepEqual(
    await again.page.evaluate(() => JSON.parse(localStorage.getItem('sorane.readings'))),
    { 山崎: 'やまさき' },
  );
  assert.deepEqual([...errors, ...again.errors], []);
  await context.close();
});

test('an unknown part asks for its reading in hiragana; a bad one is refused, the text kept', async () => {
  const name = '山田 汰門';
  const { page, context } = await openFresh(`?name=${encodeURIComponent(name)}`);
  const field = '#part-reading-1';
  assert.deepEqual((await offered(page)).parts[1], { part: 1, label: '「汰門」の読み(ひらがなで)', typed: '' });

  // Katakana is no reading: the core's message beside the field, nothing
  // converted, what was typed still there.
  const before = await conversions(page);
  await page.type(field, 'タモン');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('part-reading-1-problem').textContent !== '');
  assert.deepEqual(
    await page.$eval(field, (input) => ({
      typed: input.value,
      invalid: input.getAttribute('aria-invalid'),
      problem: document.getElementById(input.getAttribute('aria-describedby')).textContent,
    })),
    { typed: 'タモン', invalid: 'true', problem: '読みはひらがなで入力してください' },
  );
  assert.equal(await conversions(page), before);

  // Hiragana, with the button.
  await page.$eval(field, (input) => {
    input.value = '';
  });
  await page.type(field, 'たもん');
  await page.click('#part-reading-1-apply');
  await waitForConversion(page, before);
  const [expected] = cliResults(['やまだ たもん']);
  assert.deepEqual(await shown(page), { text: expected.text, message: messageWithout(name, ['汰門']) });
  assert.equal((await offered(page)).parts[1].typed, 'たもん');
  await page.close();

  // Next visit: the typed reading wins, and shows in its field to change.
  const again = await openPage(context, pageUrl(`?name=${encodeURIComponent(name)}`));
  await waitForConversion(again.page, 0);
  assert.equal((await shown(again.page)).text, expected.text);
  assert.deepEqual((await offered(again.page)).parts[1], {
    part: 1,
    label: '「汰門」の読み(ひらがなで)',
    typed: 'たもん',
  });
  await context.close();
});

test('readings a browser will not keep, or keeps damaged, still work for the visit', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // Kept readings that are no readings; then storage refused altogether.
  await page.evaluateOnNewDocument(() => {
    localStorage.setItem('sorane.readings', JSON.stringify({ 山崎: 'ヤマサキ', 太郎: 5 }));
  });
  await page.goto(pageUrl(`?name=${encodeURIComponent('山崎 太郎')}`));
  await waitForConversion(page, 0);
  const [expected] = cliResults(['山崎 太郎']);
  assert.deepEqual(await shown(page), { text: expected.text, message: expected.message });

  const refused = await context.newPage();
  const errors = [];
  refused.on('pageerror', (error) => errors.push(error));
  await refused.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('refused', 'SecurityError');
      },
    });
  });
  await refused.goto(pageUrl(`?name=${encodeURIComponent('山崎 太郎')}`));
  await waitForConversion(refused, 0);
  await choose(refused, '#part-reading-0', 'やまさき');
  assert.equal((await shown(refused)).text, cliResults(['やまさき たろう'])[0].text);
  assert.deepEqual(errors, []);
  await context.close();
});
