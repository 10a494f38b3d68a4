// The browser the page tests drive: Debian's chromium, headless, in a
// profile of its own, and the page as a user meets it.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const pageDir = process.env.SORANE_WEB_PAGE;
if (!pageDir || !fs.existsSync(path.join(pageDir, 'index.html'))) {
  throw new Error(`SORANE_WEB_PAGE (${pageDir}) holds no built page`);
}

// The page's address from disk, with `query` ("?name=…") after it.
function pageUrl(query = '') {
  return pathToFileURL(path.join(pageDir, 'index.html')).href + query;
}

// A new, empty profile each time, which puppeteer makes and removes.
function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.SORANE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// Opens `url` in a new tab at device pixel ratio `ratio`. Every request the
// tab makes and every script error it meets are kept.
async function openPage(browser, url, { ratio = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: ratio });
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  return { page, requests, errors };
}

// How many conversions the page has finished, with a result or an error.
function conversions(page) {
  return page.evaluate(() => Number(document.body.dataset.conversions || 0));
}

async function waitForConversion(page, before) {
  await page.waitForFunction((n) => Number(document.body.dataset.conversions || 0) > n, {}, before);
}

// Types `name` into the empty name field and converts it with Enter, or
// with the button when `by` is 'button'. `official` sets the checkbox first.
async function convertTyped(page, name, { official = false, by = 'enter' } = {}) {
  await page.$eval('#official', (box, on) => {
    if (box.checked !== on) box.click();
  }, official);
  await page.$eval('#name', (field) => {
    field.value = '';
  });
  await page.type('#name', name);
  const before = await conversions(page);
  if (by === 'button') await page.click('#convert');
  else await page.focus('#name').then(() => page.keyboard.press('Enter'));
  await waitForConversion(page, before);
  return shown(page);
}

// What the page shows: the text and the message line.
function shown(page) {
  return page.evaluate(() => ({
    text: document.getElementById('text').textContent,
    message: document.getElementById('message').textContent,
  }));
}

module.exports = {
  pageDir,
  pageUrl,
  launchBrowser,
  openPage,
  conversions,
  waitForConversion,
  convertTyped,
  shown,
};
