// MORVA's page: the interpreter (morva.js, compiled to WebAssembly) runs in
// a Web Worker; this script, on the page's own thread, shows the PC screen
// it draws and hands it the keys, pasted text and files.
//
// Everything passes through one block of the interpreter's memory, which
// the page shares (the browser backend, src/platform/browser.h, gives its
// layout): keys go into a ring of key messages, each the bytes a terminal
// sends for that key, so the interpreter decodes them exactly as it decodes
// a terminal's; pasted text goes into a ring of its own, which the
// interpreter takes only at its prompts; the interpreter waits on the block's
// first word with Atomics.wait, and the page adds 1 to it and wakes it after
// every change. The picture is drawn by the interpreter into the block's
// framebuffer; the page copies it to the canvas once per animation frame.
'use strict';

(function () {
  // ---- The shared block --------------------------------------------------
  const WAKE = 0, KEY_WRITE = 1, KEY_READ = 2, PASTE_WRITE = 3, PASTE_READ = 4,
        FRAME_STATE = 5, FRAME_WIDTH = 6, FRAME_HEIGHT = 7, ENDED = 8, BELLS = 9;
  const KEYS = 40, KEY_RING = 1024;
  const PASTE = KEYS + KEY_RING, PASTE_RING = 65536;
  const PIXELS = PASTE + PASTE_RING;
  const DIR = '/morva';  // the interpreter's directory in the in-memory files

  let words = null;    // Int32Array over the block's words
  let bytes = null;    // Uint8Array over the whole memory
  let base = 0;
  let adapterBase = 0;

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const statusLine = document.getElementById('status');
  let image = null;
  let ended = false;
  let bells = 0;
  let pendingPaste = [];  // bytes not yet in the paste ring
  let printed = '';       // the last line written to the standard output
  const encoder = new TextEncoder();

  function wake() {
    Atomics.add(words, WAKE, 1);
    Atomics.notify(words, WAKE);
  }

  function setStatus(text) { statusLine.textContent = text; }

  // One key message: the terminal's bytes for the key. A full ring drops the
  // key, as the PC's keyboard buffer does.
  function sendKey(seq) {
    if (!words || ended || seq.length === 0 || seq.length > 31) return false;
    const write = Atomics.load(words, KEY_WRITE) >>> 0;
    const read = Atomics.load(words, KEY_READ) >>> 0;
    if (((write - read) >>> 0) + 1 + seq.length > KEY_RING) return false;
    bytes[base + KEYS + write % KEY_RING] = seq.length;
    for (let i = 0; i < seq.length; ++i) bytes[base + KEYS + (write + 1 + i) % KEY_RING] = seq[i];
    Atomics.store(words, KEY_WRITE, (write + 1 + seq.length) | 0);
    wake();
    return true;
  }

  // Pasted text: lines end with "\n" whatever the clipboard used.
  function paste(text) {
    const lines = text.replace(/\r\n?/g, '\n');
    for (const b of encoder.encode(lines)) pendingPaste.push(b);
    pumpPaste();
  }

  function pumpPaste() {
    if (!words || pendingPaste.length === 0) return;
    const write = Atomics.load(words, PASTE_WRITE) >>> 0;
    const read = Atomics.load(words, PASTE_READ) >>> 0;
    const room = PASTE_RING - ((write - read) >>> 0);
    const n = Math.min(room, pendingPaste.length);
    if (n === 0) return;
    for (let i = 0; i < n; ++i) bytes[base + PASTE + (write + i) % PASTE_RING] = pendingPaste[i];
    pendingPaste = pendingPaste.slice(n);
    Atomics.store(words, PASTE_WRITE, (write + n) | 0);
    wake();
  }

  // ---- Keys: a KeyboardEvent as the bytes an xterm sends -------------------
  const CURSOR = { ArrowUp: 'A', ArrowDown: 'B', ArrowRight: 'C', ArrowLeft: 'D', Home: 'H', End: 'F' };
  const SS3 = { F1: 'P', F2: 'Q', F3: 'R', F4: 'S' };
  const TILDE = { Insert: 2, Delete: 3, PageUp: 5, PageDown: 6, F5: 15, F6: 17, F7: 18, F8: 19,
                  F9: 20, F10: 21, F11: 23, F12: 24 };
  const CTRL_PUNCT = { '@': 0, '2': 0, ' ': 0, '[': 0x1b, '\\': 0x1c, ']': 0x1d, '^': 0x1e,
                       '6': 0x1e, '_': 0x1f, '-': 0x1f };
  const CTRL_BREAK = [0x1c];  // the terminal's stand-in for Ctrl-Break

  function ascii(s) { return Array.from(s, (c) => c.charCodeAt(0)); }

  function keyBytes(e) {
    const m = 1 + (e.shiftKey ? 1 : 0) + (e.altKey ? 2 : 0) + (e.ctrlKey ? 4 : 0);
    const k = e.key;
    if (k in CURSOR) return ascii(m > 1 ? `\x1b[1;${m}${CURSOR[k]}` : `\x1b[${CURSOR[k]}`);
    if (k in SS3) return ascii(m > 1 ? `\x1b[1;${m}${SS3[k]}` : `\x1bO${SS3[k]}`);
    if (k in TILDE) return ascii(m > 1 ? `\x1b[${TILDE[k]};${m}~` : `\x1b[${TILDE[k]}~`);
    switch (k) {
      case 'Enter': return e.altKey ? [0x1b, 13] : e.ctrlKey ? [10] : [13];
      case 'Backspace': return e.altKey ? [0x1b, 0x7f] : [0x7f];
      case 'Tab': return e.shiftKey ? ascii('\x1b[Z') : [9];
      case 'Escape': return [0x1b];
      case 'Pause': case 'Cancel': return CTRL_BREAK;
    }
    if (k.length !== 1 && !(k.length === 2 && k.codePointAt(0) > 0xffff)) return null;
    if (e.getModifierState && e.getModifierState('AltGraph')) return Array.from(encoder.encode(k));
    if (e.ctrlKey && !e.altKey) {
      const c = k.toLowerCase();
      if (c >= 'a' && c <= 'z') return [c.charCodeAt(0) - 96];
      return c in CTRL_PUNCT ? [CTRL_PUNCT[c]] : null;
    }
    if (e.altKey) return k.charCodeAt(0) > 0x20 && k.charCodeAt(0) < 0x7f ? [0x1b, k.charCodeAt(0)] : null;
    return Array.from(encoder.encode(k));
  }

  function isPasteKey(e) {
    return (e.ctrlKey && !e.altKey && e.key.toLowerCase() === 'v') ||
           (e.shiftKey && e.key === 'Insert');
  }

  document.addEventListener('keydown', (e) => {
    if (e.target.closest && e.target.closest('#bar')) return;  // the controls keep their keys
    if (e.metaKey || isPasteKey(e)) return;  // left to the browser: its paste arrives as text
    if (e.key === 'Shift' || e.key === 'Control' || e.key === 'Alt' || e.key === 'AltGraph') return;
    const seq = keyBytes(e);
    if (seq === null) return;
    e.preventDefault();
    if (seq.length === 1 && seq[0] === 3) pendingPaste = [];  // Ctrl-C forgets the rest of a paste
    sendKey(seq);
  });
  document.addEventListener('paste', (e) => {
    if (e.target.closest && e.target.closest('#bar')) return;
    e.preventDefault();
    paste(e.clipboardData.getData('text/plain'));
  });

  // ---- The picture -------------------------------------------------------
  let audio = null;
  function bell() {
    try {
      audio = audio || new AudioContext();
      const osc = audio.createOscillator();
      const gain = audio.createGain();
      gain.gain.value = 0.05;
      osc.frequency.value = 800;
      osc.connect(gain).connect(audio.destination);
      osc.start();
      osc.stop(audio.currentTime + 0.12);
    } catch (err) { /* no sound */ }
  }

  function showFrame() {
    if (Atomics.load(words, FRAME_STATE) === 1) {
      const width = words[FRAME_WIDTH], height = words[FRAME_HEIGHT];
      if (!image || image.width !== width || image.height !== height) {
        canvas.width = width;
        canvas.height = height;
        image = context.createImageData(width, height);
      }
      image.data.set(bytes.subarray(base + PIXELS, base + PIXELS + width * height * 4));
      context.putImageData(image, 0, 0);
      Atomics.store(words, FRAME_STATE, 0);
      wake();
    }
    const rung = Atomics.load(words, BELLS);
    if (rung !== bells) { bells = rung; bell(); }
    pumpPaste();
    if (!ended && Atomics.load(words, ENDED)) finish();
    requestAnimationFrame(showFrame);
  }

  function finish() {
    if (ended) return;
    ended = true;
    if (params.has('timing')) console.log(`MORVA ran ${(performance.now() - startTime).toFixed(1)} ms`);
    setStatus(`MORVA has ended${printed ? ` (${printed})` : ''}: reload the page to start again`);
  }

  // ---- Files -------------------------------------------------------------
  function listFiles() {
    return FS.readdir(DIR).filter((n) => FS.isFile(FS.stat(`${DIR}/${n}`).mode)).sort();
  }

  function fillMenu(select, names, first) {
    select.length = 1;
    select.options[0].text = first;
    for (const n of names) select.add(new Option(n, n));
  }

  function download(name, blob) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  // A file from the user's machine, stored under its own name (the part
  // after the last slash) in the interpreter's directory.
  async function upload(file) {
    const name = file.name.replace(/^.*[\\/]/, '');
    FS.writeFile(`${DIR}/${name}`, new Uint8Array(await file.arrayBuffer()));
    setStatus(`uploaded ${name}: (load "${name}") runs it`);
    canvas.focus();
    return name;
  }

  // The 80 x 25 text screen as lines of text (code page 437 shown as
  // Unicode for the printable ASCII range; other codes as they are).
  function screenText() {
    const lines = [];
    for (let r = 0; r < 25; ++r) {
      let s = '';
      for (let c = 0; c < 80; ++c) s += String.fromCharCode(bytes[adapterBase + 2 * (r * 80 + c)]);
      lines.push(s.replace(/ +$/, ''));
    }
    return lines;
  }

  function wireControls() {
    const examples = document.getElementById('examples');
    const files = document.getElementById('files');
    const names = listFiles().filter((n) => n !== 'init.lsp' && /\.lsp$/i.test(n));
    fillMenu(examples, names, names.length ? 'Examples…' : 'no examples');
    examples.addEventListener('change', () => {
      if (examples.value) paste(`(load "${examples.value}")\n`);
      examples.value = '';
      canvas.focus();
    });
    files.addEventListener('focus', () => fillMenu(files, listFiles(), 'Download a file…'));
    files.addEventListener('mousedown', () => fillMenu(files, listFiles(), 'Download a file…'));
    files.addEventListener('change', () => {
      const name = files.value;
      if (name) download(name, new Blob([FS.readFile(`${DIR}/${name}`)], { type: 'text/plain' }));
      files.value = '';
      canvas.focus();
    });
    const chooser = document.getElementById('upload-file');
    document.getElementById('upload').addEventListener('click', () => chooser.click());
    chooser.addEventListener('change', () => {
      if (chooser.files.length) upload(chooser.files[0]);
      chooser.value = '';
    });
    document.getElementById('break').addEventListener('click', () => {
      sendKey(CTRL_BREAK);
      canvas.focus();
    });
    document.getElementById('screenshot').addEventListener('click', () => {
      canvas.toBlob((blob) => download('morva-screen.png', blob), 'image/png');
      canvas.focus();
    });
    document.getElementById('copy').addEventListener('click', () => {
      navigator.clipboard.writeText(screenText().join('\n').replace(/\n+$/, '\n'))
        .then(() => setStatus('screen text copied'), () => setStatus('the browser refused the clipboard'));
      canvas.focus();
    });
  }

  // ---- Start -------------------------------------------------------------
  // The address can name programs: ?fetch=prog.lsp copies prog.lsp from the
  // page's own host into the files before the start, ?load=prog.lsp loads
  // it at the start like a file named on the command line, ?arg= passes an
  // option of the command line (?arg=--screenshot&arg=shot.png), and
  // ?timing writes to the browser's console how long the interpreter ran.
  const params = new URLSearchParams(location.search);
  let startTime = 0;

  function fetchInto(url) {
    const name = url.replace(/[?#].*$/, '').replace(/^.*\//, '');
    // Only the page's own host: an address must not be able to make the page
    // run a program from anywhere else.
    if (new URL(url, location.href).origin !== location.origin) {
      setStatus(`not fetched: ${url} is not on this page's host`);
      return;
    }
    Module.addRunDependency(`fetch ${url}`);
    fetch(url).then((r) => {
      if (!r.ok) throw new Error(`${r.status} ${r.statusText}`);
      return r.arrayBuffer();
    }).then((data) => FS.writeFile(`${DIR}/${name}`, new Uint8Array(data)),
            (err) => setStatus(`could not fetch ${url}: ${err.message}`))
      .finally(() => Module.removeRunDependency(`fetch ${url}`));
  }

  window.Module = {
    arguments: [...params.getAll('arg'), ...params.getAll('load')],
    preRun: [() => {
      FS.chdir(DIR);
      params.getAll('fetch').forEach(fetchInto);
    }],
    onRuntimeInitialized() {
      base = Module._morva_browser_shared();
      adapterBase = Module._morva_adapter();
      words = new Int32Array(Module.wasmMemory.buffer, base, 10);
      bytes = new Uint8Array(Module.wasmMemory.buffer);
      wireControls();
      setStatus('running');
      startTime = performance.now();
      canvas.focus();
      requestAnimationFrame(showFrame);
    },
    onExit() { finish(); },
    onAbort(what) { ended = true; setStatus(`MORVA stopped: ${what}`); },
    // What the interpreter writes to its standard output outside the PC
    // screen (a fatal message as it ends) is shown in the status line.
    print: (text) => {
      console.log(text);
      printed = text;
      setStatus(text);
    },
    printErr: (text) => console.warn(text),
  };

  // The interpreter's thread can be stopped by the browser (its stack run
  // out by a recursion deeper than it allows, its memory refused): the page
  // says so.
  window.addEventListener('error', (e) => {
    if (ended) return;
    ended = true;
    const message = (e.error && e.error.message) || e.message || '';  // a worker's error event is rethrown whole
    const what = /call stack/i.test(message)
      ? 'the browser\'s stack ran out (a structure or a recursion nested too deeply)'
      : message || 'an error in the browser';
    setStatus(`MORVA stopped: ${what}; reload the page to start again`);
  });

  if (!window.crossOriginIsolated) {
    setStatus('this page needs cross-origin isolation (see the README: publishing the page)');
  }

  // For the tests and for scripts in the console: the page's own operations.
  window.morva = {
    sendKey, paste, upload, screenText, listFiles,
    get ready() { return words !== null; },
    get ended() { return ended; },
    cursor() {
      const v = new Int32Array(Module.wasmMemory.buffer, adapterBase + 4000, 3);
      return { row: v[0], col: v[1], mode: v[2] };
    },
  };
})();
