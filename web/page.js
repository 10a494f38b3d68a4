// The page: the name field, the conversion, the picture, the text and the
// copy patterns, over the core built to WebAssembly (bindings.cpp).
'use strict';

(() => {
  // The picture's size in CSS pixels: the window's result image.
  const kWidth = 329;
  const kHeight = 24;
  // The glyph sets the page has (data/glyphs-Nx.js), by scale.
  const kGlyphScales = [1, 2];
  // Copy patterns, as the settings number them.
  const kPattern = { unicode: 0, eucKr: 1, decimal: 2, hex: 3 };
  // Data a name may need beyond the kana data, each loaded once, when the
  // first name that needs it is converted. A further data set (the kanji
  // lexicon, for a name holding kanji) is one more entry.
  const kOnDemandData = [
    {
      key: 'lexicon',
      wanted: (name, official) => official,
      load: (core, files) => core.loadLexicon(files.get('names.dat')),
    },
  ];
  const kStored = { official: 'sorane.official', pattern: 'sorane.pattern', clear: 'sorane.clearOnCopy' };

  const $ = (id) => document.getElementById(id);
  const form = $('name-form');
  const nameField = $('name');
  const official = $('official');
  const canvas = $('result');
  const text = $('text');
  const reading = $('reading');
  const message = $('message');
  const clearOnCopy = $('clear-on-copy');
  const patterns = document.querySelectorAll('input[name="pattern"]');

  let codes = []; // the result shown
  let conversionsStarted = 0; // so that only the latest conversion shows
  let copies = null; // what each copy pattern places for it (copiesOf)
  const loadedData = new Map(); // key → Promise of its loading into the core

  // --- choices remembered -----------------------------------------------------
  // Storage may be refused (a private window, a page from disk in some
  // browsers): the page then works without remembering.
  function remembered(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  }
  function remember(key, value) {
    try {
      localStorage.setItem(key, value);
    } catch {
      // not remembered, nothing lost
    }
  }
  function chosenPattern() {
    return Number([...patterns].find((p) => p.checked)?.value ?? kPattern.unicode);
  }

  // --- the core and its data ------------------------------------------------------
  function glyphScaleFor(ratio) {
    return kGlyphScales.find((scale) => scale >= ratio) ?? kGlyphScales[kGlyphScales.length - 1];
  }

  async function startCore() {
    if (typeof WebAssembly === 'undefined' || typeof DecompressionStream === 'undefined') {
      throw new Error('このブラウザーでは使えません。新しいブラウザーで開いてください');
    }
    const [module, kana] = await Promise.all([soraneData.load('core'), soraneData.load('kana')]);
    const wasm = await createSoraneCore({ wasmBinary: module.get('sorane-core.wasm') });
    const core = new wasm.PageCore();
    core.loadDictionary(kana.get('sok.dll'));
    core.loadCodeTable(kana.get('euc2uni.dll'));
    return core;
  }
  const ready = startCore();

  // The glyph set of `scale`, loaded into the core on first use.
  const glyphSets = new Map();
  function glyphSet(scale) {
    if (!glyphSets.has(scale)) {
      glyphSets.set(
        scale,
        Promise.all([ready, soraneData.load(`glyphs-${scale}x`)]).then(([core, files]) => {
          core.loadGlyphSet(scale, Object.fromEntries(files));
        }),
      );
    }
    return glyphSets.get(scale);
  }

  // Loads what converting `name` needs beyond the kana data; resolves to
  // the messages of what could not be loaded.
  async function dataFor(core, name, isOfficial) {
    const loads = await Promise.allSettled(
      kOnDemandData
        .filter((data) => data.wanted(name, isOfficial))
        .map((data) => {
          if (!loadedData.has(data.key)) {
            const loading = soraneData.load(data.key).then((files) => data.load(core, files));
            // One that failed is tried again by the next name.
            loading.catch(() => loadedData.delete(data.key));
            loadedData.set(data.key, loading);
          }
          return loadedData.get(data.key);
        }),
    );
    return loads.filter((load) => load.status === 'rejected').map((load) => load.reason.message);
  }

  // --- showing a result ---------------------------------------------------------
  // Draws the result at the screen's density: from the glyph set of that
  // scale, or between the sets' scales (1.5, 3) from the next larger set,
  // scaled smoothly.
  async function draw() {
    const ratio = window.devicePixelRatio || 1;
    const scale = glyphScaleFor(ratio);
    const shown = codes;
    let pixels = null;
    if (shown.length > 0) {
      await glyphSet(scale);
      const core = await ready;
      if (shown !== codes) return; // a newer result is being drawn
      const rgba = new Uint8ClampedArray(core.draw(shown, scale).buffer);
      pixels = new ImageData(rgba, kWidth * scale, kHeight * scale);
    }
    canvas.width = Math.round(kWidth * ratio);
    canvas.height = Math.round(kHeight * ratio);
    const context = canvas.getContext('2d');
    if (!pixels) return;
    if (canvas.width === pixels.width && canvas.height === pixels.height) {
      context.putImageData(pixels, 0, 0);
    } else {
      const drawn = new OffscreenCanvas(pixels.width, pixels.height);
      drawn.getContext('2d').putImageData(pixels, 0, 0);
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = 'high';
      context.drawImage(drawn, 0, 0, canvas.width, canvas.height);
    }
  }

  // What each copy pattern places for `shown`, made with the result so
  // that Ctrl+C can place it at once: the text patterns as text, EUC-KR as
  // bytes.
  function copiesOf(core, shown) {
    const ascii = (pattern) => new TextDecoder('ascii').decode(core.copy(shown, pattern).text);
    return {
      [kPattern.unicode]: core.copy(shown, kPattern.unicode).unicode,
      [kPattern.eucKr]: core.copy(shown, kPattern.eucKr).text,
      [kPattern.decimal]: ascii(kPattern.decimal),
      [kPattern.hex]: ascii(kPattern.hex),
    };
  }

  // A result: the text, the messages (data not loaded, characters left
  // out), the picture.
  async function show(result, core, messages) {
    codes = result.codes;
    copies = copiesOf(core, codes);
    text.textContent = copies[kPattern.unicode];
    message.textContent = [...messages, result.dropped].filter(Boolean).join('\n');
    await draw();
  }

  // The reading understood, shown as the name is typed, as in the window.
  async function showReading() {
    const core = await ready;
    const name = nameField.value;
    reading.textContent = name ? `読み: ${core.reading(name)}` : '';
  }

  function clearResult() {
    codes = [];
    copies = null;
    text.textContent = '';
    return draw(); // an empty picture needs no glyphs
  }

  function showError(error) {
    clearResult();
    message.textContent = error.message;
  }

  // --- conversion -----------------------------------------------------------------
  async function convert() {
    const turn = ++conversionsStarted;
    const name = nameField.value;
    const isOfficial = official.checked;
    try {
      const core = await ready;
      // As in the window, data that cannot be loaded is reported and the
      // conversion goes on without it (the official spelling by its rules).
      const problems = await dataFor(core, name, isOfficial);
      if (turn === conversionsStarted) {
        await show(core.convert(name, isOfficial), core, problems);
        shareAsLink(name, isOfficial);
      }
    } catch (error) {
      if (turn === conversionsStarted) showError(error);
    }
    // Counted with a result or an error, for whoever waits for one; the
    // mark times it from the page's opening (bench/web_page.js).
    document.body.dataset.conversions = String(Number(document.body.dataset.conversions || 0) + 1);
    performance.mark('sorane:converted');
  }

  // The address of the page now shows the name, so it can be passed on.
  function shareAsLink(name, isOfficial) {
    const query = new URLSearchParams({ name });
    if (isOfficial) query.set('official', '1');
    try {
      history.replaceState(null, '', `?${query}`);
    } catch {
      // a browser that keeps the address of a page from disk as it is
    }
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    convert();
  });
  // The Enter that ends an input method's composition commits the text;
  // only the next one converts.
  nameField.addEventListener('input', () => showReading().catch(() => {}));
  nameField.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.isComposing || event.keyCode === 229)) event.preventDefault();
  });

  // --- copy -----------------------------------------------------------------------
  function saveEucKr(bytes) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain;charset=EUC-KR' }));
    link.download = 'hangul-euc-kr.txt';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href));
  }

  async function afterCopy(done) {
    if (clearOnCopy.checked) await clearResult();
    message.textContent = done;
  }

  // The text patterns go to the clipboard; EUC-KR, which a browser's
  // clipboard cannot carry as bytes, is saved as a file.
  async function copyButton() {
    if (!copies) {
      message.textContent = 'コピーする結果がありません';
      return;
    }
    const pattern = chosenPattern();
    if (pattern === kPattern.eucKr) {
      saveEucKr(copies[pattern]);
      await afterCopy('EUC-KR のテキストをファイルに保存しました');
      return;
    }
    try {
      await navigator.clipboard.writeText(copies[pattern]);
    } catch {
      // Without the clipboard interface (a page served over plain http),
      // the copy command of a selected field still works.
      const field = document.createElement('textarea');
      field.value = copies[pattern];
      document.body.append(field);
      field.select();
      const done = document.execCommand('copy');
      field.remove();
      if (!done) {
        message.textContent = 'クリップボードを開くことができません';
        return;
      }
    }
    await afterCopy('コピーしました');
  }
  $('copy').addEventListener('click', copyButton);

  // Ctrl+C with nothing selected copies the result in the chosen text
  // pattern, as in the window; a selection copies itself.
  document.addEventListener('copy', (event) => {
    const field = document.activeElement;
    const fieldSelected = field && 'selectionStart' in field && field.selectionStart !== field.selectionEnd;
    const pattern = chosenPattern();
    if (!window.getSelection().isCollapsed || fieldSelected || !copies || pattern === kPattern.eucKr) return;
    event.clipboardData.setData('text/plain', copies[pattern]);
    event.preventDefault();
    afterCopy('コピーしました');
  });

  // --- start ----------------------------------------------------------------------
  official.checked = remembered(kStored.official) === '1';
  clearOnCopy.checked = remembered(kStored.clear) === '1';
  const storedPattern = remembered(kStored.pattern);
  for (const p of patterns) {
    if (p.value === storedPattern) p.checked = true;
    p.addEventListener('change', () => remember(kStored.pattern, p.value));
  }
  official.addEventListener('change', () => remember(kStored.official, official.checked ? '1' : '0'));
  clearOnCopy.addEventListener('change', () => remember(kStored.clear, clearOnCopy.checked ? '1' : '0'));

  // A screen of another density (a window moved, a zoom) redraws.
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        draw();
        watchRatio();
      },
      { once: true },
    );
  };
  watchRatio();

  // ?name=…&official=1 converts at once, so a result can be shared as a link.
  const query = new URLSearchParams(location.search);
  if (query.has('official')) official.checked = query.get('official') === '1';
  if (query.has('name')) {
    nameField.value = query.get('name');
    showReading().catch(() => {});
    convert();
  } else {
    // Ready for the first name before it is typed.
    ready.then(() => glyphSet(glyphScaleFor(window.devicePixelRatio || 1))).catch(showError);
  }
  nameField.focus();
})();
