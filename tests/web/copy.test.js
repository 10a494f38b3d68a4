// Copy in each pattern gives what sorane-cli writes in that format: the
// Unicode text and the references on the clipboard (the permission granted
// to the test), the EUC-KR bytes as a file saved.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchBrowser, openPage, pageDir, waitForConversion } = require('./browser');
const { cliResults, cliBytes } = require('./reference');
const { serveFolder } = require('./static_server');

const kName = 'かんだ ゆうこ';

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  // The clipboard interface needs a secure context and the permission:
  // the page served from the loopback address has both.
  server = await serveFolder(pageDir);
  await browser
    .defaultBrowserContext()
    .overridePermissions(server.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function openConverted() {
  const opened = await openPage(browser, `${server.base}index.html?name=${encodeURIComponent(kName)}`);
  await waitForConversion(opened.page, 0);
  return opened.page;
}

// Chooses `pattern`, clicks コピー and waits for the page to say it is done.
async function copyWith(page, pattern) {
  await page.click(`input[name="pattern"][value="${pattern}"]`);
  await page.$eval('#message', (m) => {
    m.textContent = '';
  });
  await page.click('#copy');
  await page.waitForFunction(() => document.getElementById('message').textContent !== '');
  return page.$eval('#message', (m) => m.textContent);
}

const clipboardText = (page) => page.evaluate(() => navigator.clipboard.readText());

test('the text patterns put sorane-cli\'s text on the clipboard', async () => {
  const page = await openConverted();
  for (const [pattern, format] of [
    [0, 'unicode'],
    [2, 'dec'],
    [3, 'hex'],
  ]) {
    const [expected] = cliResults([kName], ['--format', format]);
    assert.equal(await copyWith(page, pattern), 'コピーしました');
    assert.equal(await clipboardText(page), expected.text, format);
  }
  await page.close();
});

test('Ctrl+C with nothing selected copies in the chosen pattern; a selection copies itself', async () => {
  const page = await openConverted();
  await page.click('input[name="pattern"][value="2"]');
  const [decimal] = cliResults([kName], ['--format', 'dec']);
  await page.evaluate(() => window.getSelection().removeAllRanges());
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC', { commands: ['copy'] });
  await page.keyboard.up('Control');
  assert.equal(await clipboardText(page), decimal.text);

  // The name field's selected text is the user's to copy.
  await page.focus('#name');
  await page.$eval('#name', (field) => field.setSelectionRange(0, 3));
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC', { commands: ['copy'] });
  await page.keyboard.up('Control');
  assert.equal(await clipboardText(page), kName.slice(0, 3));
  await page.close();
});

test('EUC-KR is saved as a file of sorane-cli\'s bytes', async () => {
  const page = await openConverted();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sorane-web-download-'));
  try {
    const session = await browser.target().createCDPSession();
    const done = new Promise((resolve, reject) => {
      session.on('Browser.downloadProgress', (event) => {
        if (event.state === 'completed') resolve(event.guid);
        if (event.state === 'canceled') reject(new Error('download canceled'));
      });
    });
    await session.send('Browser.setDownloadBehavior', {
      behavior: 'allowAndName',
      downloadPath: folder,
      eventsEnabled: true,
    });
    assert.equal(await copyWith(page, 1), 'EUC-KR のテキストをファイルに保存しました');
    const saved = fs.readFileSync(path.join(folder, await done));
    assert.deepEqual(saved, cliBytes([kName], ['--format', 'euckr']).subarray(0, -1));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
  await page.close();
});

test('clearing on copy empties the result after copying it', async () => {
  const page = await openConverted();
  await page.click('#clear-on-copy');
  const [unicode] = cliResults([kName]);
  assert.equal(await copyWith(page, 0), 'コピーしました');
  assert.equal(await clipboardText(page), unicode.text);
  assert.equal(await page.$eval('#text', (t) => t.textContent), '');
  const inked = await page.$eval('#result', (c) =>
    c.getContext('2d').getImageData(0, 0, c.width, c.height).data.some((v) => v !== 0),
  );
  assert.equal(inked, false);
  await page.click('#clear-on-copy'); // the profile's choice back as it was
  await page.close();
});
