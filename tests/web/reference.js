// What the page must give, from sorane-cli: its text lines and messages
// for a list of names, and its PNG pictures read back into pixels.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const cli = process.env.SORANE_CLI;
if (!cli || !fs.existsSync(cli)) throw new Error(`SORANE_CLI (${cli}) is no sorane-cli`);

function runCli(args) {
  const run = spawnSync(cli, args, { encoding: 'utf8' });
  // 0: all converted cleanly, 1: a name failed or dropped characters.
  if (run.status !== 0 && run.status !== 1) {
    throw new Error(`sorane-cli ${args.join(' ')}: status ${run.status}: ${run.stderr}`);
  }
  return run;
}

// For each name, sorane-cli's output line and the messages it gave on
// standard error (without "sorane-cli: NAME: "), one a line, or '' for none.
function cliResults(names, options = []) {
  const run = runCli([...options, ...names]);
  const lines = run.stdout.split('\n');
  const messages = new Map(names.map((name) => [name, []]));
  for (const line of run.stderr.split('\n')) {
    const name = names.find((n) => line.startsWith(`sorane-cli: ${n}: `));
    if (name !== undefined) messages.get(name).push(line.slice(`sorane-cli: ${name}: `.length));
  }
  return names.map((name, i) => ({ name, text: lines[i], message: messages.get(name).join('\n') }));
}

// The candidate readings sorane-cli --readings lists for `name`, best
// first (at most 20), each {reading, text: its Hangul}.
function cliReadings(name) {
  const run = runCli(['--readings', name]);
  return run.stdout
    .split('\n')
    .filter(Boolean)
    .map((line) => {
      const [reading, text] = line.split('\t');
      return { reading, text };
    });
}

// sorane-cli's raw standard output for `names`, for the EUC-KR bytes.
function cliBytes(names, options = []) {
  const run = spawnSync(cli, [...options, ...names]);
  if (run.status !== 0) throw new Error(`sorane-cli ${options.join(' ')}: status ${run.status}`);
  return run.stdout;
}

// The opacity of each pixel of a PNG that sorane-cli writes (1-bit
// palette, no filtering), row by row: {width, height, alpha}.
function readPngAlpha(file) {
  const png = fs.readFileSync(file);
  let at = 8;
  let header;
  let colours = 0;
  let transparency = [];
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9] };
    } else if (type === 'PLTE') {
      colours = length / 3;
    } else if (type === 'tRNS') {
      transparency = [...body];
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  if (!header || header.depth !== 1 || header.colour !== 3) throw new Error(`${file}: not a 1-bit palette PNG`);
  const rows = zlib.inflateSync(Buffer.concat(data));
  const rowBytes = Math.ceil(header.width / 8);
  const alpha = new Uint8Array(header.width * header.height);
  for (let y = 0; y < header.height; ++y) {
    const row = rows.subarray(y * (rowBytes + 1), (y + 1) * (rowBytes + 1));
    if (row[0] !== 0) throw new Error(`${file}: row ${y} is filtered`);
    for (let x = 0; x < header.width; ++x) {
      const index = (row[1 + (x >> 3)] >> (7 - (x & 7))) & 1;
      if (index >= colours) throw new Error(`${file}: colour ${index} outside the palette`);
      alpha[y * header.width + x] = index < transparency.length ? transparency[index] : 255;
    }
  }
  return { width: header.width, height: header.height, alpha };
}

// sorane-cli's pictures of `names` at `scale`, as readPngAlpha gives them.
function cliPictures(names, scale, options = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sorane-web-png-'));
  try {
    runCli([...options, '--png', path.join(folder, '{n}.png'), '--scale', String(scale), ...names]);
    return names.map((_, i) => readPngAlpha(path.join(folder, `${i + 1}.png`)));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

module.exports = { cliResults, cliReadings, cliBytes, cliPictures };
