// The page: the name field, the conversion, the picture, the text, the
// readings of names in kanji and the copy patterns, over the core built to
// WebAssembly (bindings.cpp).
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
  // first name that needs it is typed or converted: the lexicon of the
  // official spelling, and the lexicon of names in kanji (the core says
  // which names hold kanji).
  const kOnDemandData = [
    {
      key: 'lexicon',
      wanted: (core, name, official) => official,
      load: (core, files) => core.loadLexicon(files.get('names.dat')),
    },
    {
      key: 'kanji',
      wanted: (core, name) => core.hasKanji(name),
      load: (core, files) => core.loadKanjiLexicon(files.get('kanji_names.dat')),
    },
  ];
  const kStored = {
    official: 'sorane.official',
    pattern: 'sorane.pattern',
    clear: 'sorane.clearOnCopy',
    // The readings chosen or typed for parts of names in kanji, as JSON:
    // {"山崎": "やまさき", …}.
    readings: 'sorane.readings',
  };

  const $ = (id) => document.getElementById(id);
  const form = $('name-form');
  const nameField = $('name');
  const official = $('official');
  const canvas = $('result');
  const text = $('text');
  const reading = $('reading');
  const message = $('message');
  const partReadings = $('part-readings');
  const clearOnCopy = $('clear-on-copy');
  const patterns = document.querySelectorAll('input[name="pattern"]');

  let codes = []; // the result shown
  let conversionsStarted = 0; // so that only the latest conversion shows
  let copies = null; // what each copy pattern places for it (copiesOf)
  const loadedData = new Map(); // key → Promise of its loading into the core
  const failedData = new Set(); // keys whose last loading failed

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
  // The user's readings of parts of names in kanji, part → reading.
  function rememberedReadings() {
    try {
      const stored = JSON.parse(remembered(kStored.readings) ?? '{}');
      return new Map(Object.entries(stored).filter(([, reading]) => typeof reading === 'string'));
    } catch {
      return new Map(); // not JSON: as if none were kept
    }
  }
  const userReadings = rememberedReadings();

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
    // The user's readings win over the lexicon's from the first name on.
    for (const [written, reading] of userReadings) {
      try {
        core.remember(written, reading);
      } catch {
        userReadings.delete(written); // not a reading (storage edited by hand)
      }
    }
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
  // the messages of what could not be loaded. Typing loads ahead
  // (`typing`): a data set that failed to load is tried again only when a
  // name is converted, not at every key.
  async function dataFor(core, name, isOfficial, typing = false) {
    const loads = await Promise.allSettled(
      kOnDemandData
        .filter((data) => data.wanted(core, name, isOfficial))
        .filter((data) => !(typing && failedData.has(data.key)))
        .map((data) => {
          if (!loadedData.has(data.key)) {
            failedData.delete(data.key);
            const loading = soraneData.load(data.key).then((files) => {
              data.load(core, files);
              soraneData.release(data.key);
            });
            // One that failed is tried again by the next name converted.
            loading.catch(() => {
              loadedData.delete(data.key);
              failedData.add(data.key);
            });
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

  // A result: the text, the messages (data not loaded, what was said about
  // the readings, parts and characters left out, in sorane-cli's order),
  // the reading converted, the picture.
  async function show(name, result, core, messages) {
    codes = result.codes;
    copies = copiesOf(core, codes);
    text.textContent = copies[kPattern.unicode];
    message.textContent = [...messages, ...result.notes, result.unknown, result.dropped]
      .filter(Boolean)
      .join('\n');
    // Unless the name was changed meanwhile, which shows its own reading.
    if (nameField.value === name) reading.textContent = result.reading ? `読み: ${result.reading}` : '';
    await draw();
  }

  // The reading understood, shown as the name is typed, as in the window.
  // What the name will need is loaded meanwhile (the kanji lexicon as soon
  // as a kanji is typed); a load that fails is reported by the conversion.
  async function showReading() {
    const core = await ready;
    const name = nameField.value;
    reading.textContent = name ? `読み: ${core.reading(name)}` : '';
    dataFor(core, name, official.checked, true);
  }

  function clearResult() {
    codes = [];
    copies = null;
    text.textContent = '';
    return draw(); // an empty picture needs no glyphs
  }

  function showError(error, problems = []) {
    clearResult();
    showPartReadings(null, '', []);
    message.textContent = [...problems, error.message].join('\n');
  }

  // --- readings of names in kanji ----------------------------------------------
  // A part holding kanji whose reading is in doubt (read several ways, known
  // to no source, or given by the user, who may change their mind) gets a
  // control under the reading: a list of its readings, best first, where
  // there are several to choose from; otherwise a field for its reading in
  // hiragana. Choosing or typing a reading remembers it, here and in the
  // browser, and converts the name again.
  function showPartReadings(core, name, parts) {
    const focused = partReadings.contains(document.activeElement) ? document.activeElement.id : '';
    // What was typed into a field and not yet used stays.
    const typed = new Map([...partReadings.querySelectorAll('input')].map((f) => [f.dataset.written, f.value]));
    const rows = parts.map((part, i) => partControl(core, name, part, `part-reading-${i}`, typed));
    partReadings.replaceChildren(...rows.filter(Boolean));
    partReadings.hidden = partReadings.childElementCount === 0;
    if (focused) document.getElementById(focused)?.focus();
  }

  // The control for `part`, or null when its reading is not in doubt.
  function partControl(core, name, part, id, typed) {
    const inDoubt = part.certainty !== 'certain' || userReadings.has(part.written);
    if (part.isKana || !core.hasKanji(part.written) || !inDoubt) return null;
    const asks = part.readings.length < 2;
    const row = document.createElement('div');
    row.className = 'part-reading';
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = `「${part.written}」の読み${asks ? '(ひらがなで)' : ''}`;
    row.append(label);
    if (!asks) {
      const list = document.createElement('select');
      list.id = id;
      list.append(...part.readings.map((r) => new Option(r, r)));
      list.addEventListener('change', () => useReading(core, name, part.written, list.value));
      row.append(list);
      return row;
    }
    const field = document.createElement('input');
    Object.assign(field, { id, type: 'text', lang: 'ja', spellcheck: false, autocomplete: 'off' });
    field.dataset.written = part.written;
    field.value = typed.get(part.written) ?? part.readings[0] ?? '';
    const apply = document.createElement('button');
    Object.assign(apply, { id: `${id}-apply`, type: 'button', textContent: '決定' });
    const problem = document.createElement('p');
    Object.assign(problem, { id: `${id}-problem`, className: 'part-problem' });
    problem.setAttribute('role', 'alert');
    field.setAttribute('aria-describedby', problem.id);
    const use = () => {
      try {
        useReading(core, name, part.written, field.value.trim());
      } catch (error) {
        // The core's words; what was typed stays to be corrected.
        problem.textContent = error.message;
        field.setAttribute('aria-invalid', 'true');
        field.focus();
      }
    };
    apply.addEventListener('click', use);
    // Enter uses the reading (the one that ends an input method's
    // composition only commits it), and never converts the name field's
    // text instead.
    field.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      if (!event.isComposing && event.keyCode !== 229) use();
    });
    const line = document.createElement('div');
    line.className = 'row';
    line.append(field, apply);
    row.append(line, problem);
    return row;
  }

  // Makes `reading` the reading of the part `written` from now on and
  // converts `name` again. Raises the core's Error for a reading that is
  // not hiragana, remembering nothing.
  function useReading(core, name, written, reading) {
    core.remember(written, reading);
    userReadings.set(written, reading);
    remember(kStored.readings, JSON.stringify(Object.fromEntries(userReadings)));
    return convert(name);
  }

  // --- conversion -----------------------------------------------------------------
  async function convert(name = nameField.value) {
    const turn = ++conversionsStarted;
    const isOfficial = official.checked;
    let problems = [];
    try {
      const core = await ready;
      // As in the window, data that cannot be loaded is reported and the
      // conversion goes on without it (the official spelling by its rules).
      problems = await dataFor(core, name, isOfficial);
      if (turn === conversionsStarted) {
        const result = core.convert(name, isOfficial);
        showPartReadings(core, name, core.readings(name));
        await show(name, result, core, problems);
        shareAsLink(name, isOfficial);
      }
    } catch (error) {
      if (turn === conversionsStarted) showError(error, problems);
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
  // The glyphs load while the name is read or typed (and the data it
  // needs is loaded).
  const glyphsReady = ready.then(() => glyphSet(glyphScaleFor(window.devicePixelRatio || 1)));
  if (query.has('name')) {
    nameField.value = query.get('name');
    showReading().catch(() => {});
    convert();
    glyphsReady.catch(() => {}); // the conversion reports it
  } else {
    glyphsReady.catch(showError);
  }
  nameField.focus();
})();
