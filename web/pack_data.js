// pack_data.js: packs files into a data script of the page.
//
//   node pack_data.js OUTPUT.js KEY NAME=FILE...
//
// A page opened from disk may not fetch files, but it may run scripts beside
// it; so the module, the data files and the glyph sets reach the page as
// scripts. OUTPUT.js holds one call,
//
//   soraneData.arrive(KEY, [[NAME, SIZE], ...], "BASE64");
//
// where BASE64 is the gzip stream of the files' bytes one after another, in
// the order listed with their sizes: data_scripts.js unpacks it with the
// browser's own DecompressionStream. Written by the build; do not edit.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

function main(args) {
  if (args.length < 3) {
    throw new Error('usage: node pack_data.js OUTPUT.js KEY NAME=FILE...');
  }
  const [output, key, ...entries] = args;
  const manifest = [];
  const parts = [];
  for (const entry of entries) {
    const equals = entry.indexOf('=');
    if (equals <= 0) throw new Error(`not NAME=FILE: ${entry}`);
    const bytes = fs.readFileSync(entry.slice(equals + 1));
    manifest.push([entry.slice(0, equals), bytes.length]);
    parts.push(bytes);
  }
  const packed = zlib.gzipSync(Buffer.concat(parts), { level: 9 }).toString('base64');
  const script =
    '// Written by web/pack_data.js; do not edit.\n' +
    `soraneData.arrive(${JSON.stringify(key)}, ${JSON.stringify(manifest)},\n` +
    `"${packed}");\n`;
  fs.mkdirSync(path.dirname(output), { recursive: true });
  // Written whole under another name first, so a build that stops half-way
  // leaves no truncated script that looks finished.
  fs.writeFileSync(`${output}.tmp`, script);
  fs.renameSync(`${output}.tmp`, output);
}

try {
  main(process.argv.slice(2));
} catch (error) {
  console.error(`pack_data.js: ${error.message}`);
  process.exit(1);
}
