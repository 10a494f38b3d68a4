// The canvas holds sorane-cli's picture pixel for pixel at device pixel
// ratios 1 and 2, and between and beyond them as many pixels as the screen
// has, drawn from the glyph set that fits it.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launchBrowser, openPage, pageUrl, waitForConversion } = require('./browser');
const { cliPictures } = require('./reference');

// Syllables from several sheets and columns, a jamo-only name, and one
// that runs past the picture's right edge.
const kNames = ['やまだ たろう', 'ぴゅん っく', 'きゃっしゅ ほっぽ', 'ぁ', 'しゅんしゅんしゅん しゅんしゅんしゅんしゅん'];

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

// The canvas after converting `name` at `ratio`, and the glyph sets loaded.
async function canvasOf(name, ratio) {
  const { page, requests } = await openPage(browser, pageUrl(`?name=${encodeURIComponent(name)}`), { ratio });
  await waitForConversion(page, 0);
  const canvas = await page.$eval('#result', (c) => ({
    width: c.width,
    height: c.height,
    alpha: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.filter((_, i) => i % 4 === 3)),
  }));
  await page.close();
  const glyphSets = requests.map((url) => url.match(/data\/(glyphs-\dx)\.js$/)?.[1]).filter(Boolean);
  return { canvas, glyphSets };
}

for (const ratio of [1, 2]) {
  test(`the canvas equals sorane-cli --png --scale ${ratio} at ratio ${ratio}`, async () => {
    const pictures = cliPictures(kNames, ratio);
    for (const [i, name] of kNames.entries()) {
      const { canvas, glyphSets } = await canvasOf(name, ratio);
      assert.deepEqual(glyphSets, [`glyphs-${ratio}x`], name);
      assert.deepEqual([canvas.width, canvas.height], [pictures[i].width, pictures[i].height], name);
      const differing = canvas.alpha.filter((a, p) => a !== pictures[i].alpha[p]).length;
      assert.equal(differing, 0, `${name}: ${differing} pixels differ`);
    }
  });
}

test('at ratios 1.5 and 3 the canvas has the screen\'s pixels, drawn from the double set', async () => {
  const name = 'やまだ たろう';
  const [double] = cliPictures([name], 2);
  for (const ratio of [1.5, 3]) {
    const { canvas, glyphSets } = await canvasOf(name, ratio);
    assert.deepEqual(glyphSets, ['glyphs-2x'], `ratio ${ratio}`);
    assert.deepEqual([canvas.width, canvas.height], [Math.round(329 * ratio), Math.round(24 * ratio)]);
    // Ink where the double picture has it: compare each canvas pixel with
    // the double picture's pixel under its centre, where the scaling keeps
    // solid strokes solid.
    let inked = 0;
    let wrong = 0;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const sx = Math.floor(((x + 0.5) * 2) / ratio);
        const sy = Math.floor(((y + 0.5) * 2) / ratio);
        const ink = double.alpha[sy * double.width + sx] === 255;
        const a = canvas.alpha[y * canvas.width + x];
        if (ink) ++inked;
        if ((ink && a === 0) || (!ink && a === 255 && !nearInk(double, sx, sy))) ++wrong;
      }
    }
    assert.ok(inked > 0, `ratio ${ratio}: no ink`);
    assert.equal(wrong, 0, `ratio ${ratio}: ${wrong} pixels against the double picture`);
  }
});

// Whether a pixel next to (x, y) of `picture` is ink: scaling may blend
// an edge pixel either way.
function nearInk(picture, x, y) {
  for (let dy = -1; dy <= 1; ++dy) {
    for (let dx = -1; dx <= 1; ++dx) {
      const nx = x + dx;
      const ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < picture.width && ny < picture.height &&
          picture.alpha[ny * picture.width + nx] === 255) {
        return true;
      }
    }
  }
  return false;
}
