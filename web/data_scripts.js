// The page's data scripts (data/KEY.js, written by pack_data.js): the
// WebAssembly module, the data files and the glyph sets. A page opened from
// disk may not fetch files but may add scripts beside it, so each arrives as
// a script that hands its packed bytes to soraneData.arrive. Each is loaded
// at most once, when first asked for.
'use strict';

const soraneData = (() => {
  const waiting = new Map(); // key → resolve of the load in progress
  const loads = new Map(); // key → Promise of Map(file name → Uint8Array)

  function decodeBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  async function unpack(key, manifest, base64) {
    const stream = new Blob([decodeBase64(base64)])
      .stream()
      .pipeThrough(new DecompressionStream('gzip'));
    const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    const files = new Map();
    let at = 0;
    for (const [name, size] of manifest) {
      files.set(name, bytes.subarray(at, at + size));
      at += size;
    }
    if (at !== bytes.length) throw new Error(`data/${key}.js が壊れています`);
    return files;
  }

  // Called by a data script as it runs.
  function arrive(key, manifest, base64) {
    const resolve = waiting.get(key);
    if (!resolve) return; // not asked for
    waiting.delete(key);
    resolve(unpack(key, manifest, base64));
  }

  // The files of data/KEY.js.
  function load(key) {
    if (!loads.has(key)) {
      const loading = new Promise((resolve, reject) => {
        waiting.set(key, resolve);
        const script = document.createElement('script');
        script.src = `data/${key}.js`;
        const fail = (message) => {
          waiting.delete(key);
          loads.delete(key); // a later call tries again
          reject(new Error(message));
        };
        script.onerror = () => fail(`data/${key}.js を読み込めません`);
        // A script runs before its load event: one that loaded without
        // calling arrive is not one of ours.
        script.onload = () => waiting.has(key) && fail(`data/${key}.js が壊れています`);
        document.head.append(script);
      });
      loads.set(key, loading);
    }
    return loads.get(key);
  }

  // Lets go of the files of data/KEY.js once the core holds its own copy:
  // the kanji lexicon alone is 6 MB.
  function release(key) {
    loads.delete(key);
  }

  return { arrive, load, release };
})();
