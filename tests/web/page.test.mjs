// End-to-end tests of MORVA's page (web/dist) in Debian's Chromium, driven
// by playwright-core: the page served by web/serve.py as `make web-serve`
// serves it, each test on a freshly loaded page (a fresh interpreter), keys
// pressed as a user presses them. The screen is read back from the adapter's
// text cells (window.morva.screenText) and from the canvas's pixels.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { readdirSync, existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const DIST = path.join(ROOT, 'web', 'dist');
const WAIT_MS = 20000;  // the longest any step may take before it fails

let server, browser, base;

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (scripts/install-web-deps.sh installs it)');
}

before(async () => {
  assert.ok(existsSync(path.join(DIST, 'morva.wasm')), 'web/dist is built (make web)');
  server = spawn('python3', [path.join(ROOT, 'web', 'serve.py'), '--port', '0', '--dir', DIST],
                 { stdio: ['ignore', 'pipe', 'inherit'] });
  base = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(d.toString().trim()));
    server.once('exit', () => reject(new Error('the server did not start')));
  });
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await chromium.launch({ executablePath: chromiumPath(), args });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

// ---- helpers ---------------------------------------------------------------

async function openPage(query = '', prepare = async () => {}) {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  await prepare(page);
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  await page.goto(base + query);
  await page.waitForFunction(() => window.morva && window.morva.ready, null, { timeout: WAIT_MS });
  page.problems = problems;
  await screenHas(page, (lines) => lines.includes('>'));
  return page;
}

async function closePage(page) {
  assert.deepEqual(page.problems, [], 'no script errors on the page');
  await page.context().close();
}

const screen = (page) => page.evaluate(() => window.morva.screenText());

// Waits until `check(lines)` holds for the screen's lines; fails with the
// screen shown otherwise.
async function screenHas(page, check, what = check.toString()) {
  const deadline = Date.now() + WAIT_MS;
  for (;;) {
    const lines = await screen(page);
    if (check(lines)) return lines;
    if (Date.now() > deadline) assert.fail(`screen never showed ${what}:\n${lines.join('\n')}`);
    await page.waitForTimeout(25);
  }
}

// The screen's non-blank lines, from the banner's line down.
const filled = (lines) => lines.filter((l) => l !== '');

// Waits for a prompt ("> ", "1:> ", ...) with the cursor after it, then
// types a line and Enter, as a user does: keys typed while the interpreter
// computes are thrown away, as on the PC.
async function typeLine(page, text) {
  await page.waitForFunction(() => {
    const { row, col } = window.morva.cursor();
    const line = window.morva.screenText()[row];
    return /^(\d+:)?\d*> ?$/.test(line) && col === line.length + (line.endsWith(' ') ? 0 : 1);
  }, null, { timeout: WAIT_MS });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

async function endsWith(page, expected) {
  return screenHas(page, (lines) => {
    const f = filled(lines);
    return expected.every((e, i) => f[f.length - expected.length + i] === e);
  }, JSON.stringify(expected));
}

// A canvas pixel as [r, g, b], and the canvas's size.
function pixel(page, x, y) {
  return page.evaluate(([x, y]) => {
    const c = document.getElementById('screen');
    return Array.from(c.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3));
  }, [x, y]);
}
const canvasSize = (page) => page.evaluate(() => {
  const c = document.getElementById('screen');
  return [c.width, c.height];
});

// ---- the tests -------------------------------------------------------------

test('the page shows the banner in real pixels and evaluates a typed line', async () => {
  const page = await openPage();
  const lines = await screen(page);
  assert.match(lines[0], /^MORVA version 1\.6, /);
  assert.deepEqual(await canvasSize(page), [640, 200]);
  // Row 0 is drawn in the 8 x 8 cells of the text: something lit in the
  // cell of its first character, nothing in a blank cell of row 10.
  const lit = await page.evaluate(() => {
    const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 8, 8).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] > 0) ++n;
    return n;
  });
  assert.ok(lit > 0, 'the first character has lit pixels');
  assert.deepEqual(await pixel(page, 4, 84), [0, 0, 0]);
  await typeLine(page, '(+ 1 2)');
  await endsWith(page, ['> (+ 1 2)', '3', '>']);
  await closePage(page);
});

test('an error opens a break loop and Ctrl-C goes back to the top level', async () => {
  const page = await openPage();
  await typeLine(page, '(car 5)');
  await endsWith(page, ['> (car 5)', 'error: bad argument type - 5', '1:>']);
  await page.keyboard.press('Control+c');
  await endsWith(page, ['[ back to the top level ]', '>']);
  await typeLine(page, "'after");
  await endsWith(page, ["> 'after", 'AFTER', '>']);
  await closePage(page);
});

test('Ctrl-B interrupts an endless loop and (continue) resumes it', async () => {
  const page = await openPage();
  await typeLine(page, '(setq n 0)');
  await typeLine(page, '(prog () again (setq n (+ n 1)) (go again))');
  await page.waitForTimeout(300);
  await page.keyboard.press('Control+b');
  await endsWith(page, ['break: BREAK', '1:>']);
  await typeLine(page, 'n');
  const first = Number(filled(await endsWith(page, ['1:>'])).at(-2));
  assert.ok(first > 0, 'the loop ran before the break');
  await typeLine(page, '(continue)');
  await endsWith(page, ['[ continue from break loop ]']);
  await page.waitForTimeout(300);
  await page.keyboard.press('Control+b');
  await endsWith(page, ['break: BREAK', '1:>']);
  await typeLine(page, 'n');
  const second = Number(filled(await endsWith(page, ['1:>'])).at(-2));
  assert.ok(second > first, `the loop went on after (continue): ${first} then ${second}`);
  // The Ctrl-Break button is the PC's Ctrl-Break key: -2 from GET-KEY.
  await page.keyboard.press('Control+c');
  await endsWith(page, ['>']);
  await typeLine(page, '(get-key)');
  await page.click('#break');
  await endsWith(page, ['-2', '>']);
  await closePage(page);
});

test('keys reach GET-KEY with the PC codes the terminal gives', async () => {
  const page = await openPage();
  const table = [['F1', 187], ['F10', 196], ['F12', 134], ['Shift+F1', 212], ['Control+F2', 223],
                 ['Alt+F3', 234], ['ArrowUp', 200], ['ArrowLeft', 203], ['Home', 199],
                 ['PageDown', 209], ['Delete', 211], ['Insert', 210], ['Control+ArrowRight', 244],
                 ['Shift+Tab', 143], ['Alt+a', 158], ['Alt+1', 248], ['Escape', 27],
                 ['Backspace', 8], ['Enter', 13], ['Control+a', 1], ['Control+Backslash', -2],
                 ['Control+Space', 0], ['é', 130], ['A', 65]];
  for (const [key, code] of table) {
    await typeLine(page, '(get-key)');
    await page.waitForTimeout(50);  // the line has been handed to the reader
    if (key === 'é') {  // a key of another layout: the event as the browser gives it
      await page.evaluate(() => document.dispatchEvent(new KeyboardEvent('keydown', { key: 'é' })));
    } else {
      await page.keyboard.press(key);
    }
    await endsWith(page, [String(code), '>']).catch(() => assert.fail(`${key} should give ${code}`));
  }
  await closePage(page);
});

test('(mode 4) and CIRCLE put the circle on the canvas in the palette\'s colour', async () => {
  const page = await openPage();
  await typeLine(page, '(mode 4)');
  await page.waitForFunction(() => window.morva.cursor().mode === 4);
  await typeLine(page, '(circle 160 100 50)');
  await page.waitForFunction(() => document.getElementById('screen').width === 320);
  const cyan = [0x00, 0xAA, 0xAA];  // colour 1 of palette 1
  await page.waitForFunction(() => {
    const d = document.getElementById('screen').getContext('2d').getImageData(210, 99, 1, 1).data;
    return d[1] === 0xAA;
  }, null, { timeout: WAIT_MS });
  // y counts from the bottom: the centre (160, 100) is on screen row 99.
  // That row meets the circle at x = 110 and 210 only, column 160 at y =
  // 145 and 55 (rows 54 and 144: the mode's aspect ratio 6:5).
  const lit = (cells) => page.evaluate((cells) => {
    const c = document.getElementById('screen').getContext('2d');
    return cells.filter(([x, y]) => c.getImageData(x, y, 1, 1).data[1] !== 0);
  }, cells);
  const row = Array.from({ length: 320 }, (_, x) => [x, 99]);
  const column = Array.from({ length: 200 }, (_, y) => [160, y]);
  assert.deepEqual(await lit(row), [[110, 99], [210, 99]]);
  const ys = (await lit(column)).map(([, y]) => y);
  assert.deepEqual(ys, [54, 144]);
  for (const [x, y] of [[110, 99], [210, 99], [160, 54], [160, 144]])
    assert.deepEqual(await pixel(page, x, y), cyan, `(${x}, ${y}) is cyan`);
  assert.deepEqual(await canvasSize(page), [320, 200]);
  await typeLine(page, '(mode 6)');
  await page.waitForFunction(() => document.getElementById('screen').width === 640);
  await typeLine(page, '(mode 3)');
  await page.waitForFunction(() => window.morva.cursor().mode === 3);
  await typeLine(page, "'text");
  await endsWith(page, ["> 'text", 'TEXT', '>']);
  await closePage(page);
});

test('the preloaded files load with (load "..."), and the menu lists and loads the examples', async () => {
  const page = await openPage();
  const dir = path.join(ROOT, 'examples');
  const examples = existsSync(dir)
    ? readdirSync(dir, { withFileTypes: true })
        .filter((e) => e.isFile() && e.name.endsWith('.lsp')).map((e) => e.name).sort()
    : [];
  const menu = await page.$$eval('#examples option', (os) => os.slice(1).map((o) => o.value));
  assert.deepEqual(menu, examples);
  const files = await page.evaluate(() => window.morva.listFiles());
  assert.deepEqual(files.filter((f) => f !== 'init.lsp'), examples);
  await typeLine(page, '(load "init")');
  await endsWith(page, ['> (load "init")', '; loading "init.lsp"', 'T', '>']);
  if (examples.length > 0) {
    // Chosen from the menu, an example is loaded as if typed at the prompt.
    await page.selectOption('#examples', examples[0]);
    await screenHas(page, (lines) => lines.includes(`> (load "${examples[0]}")`) &&
                                     lines.includes(`; loading "${examples[0]}"`));
  }
  await closePage(page);
});

test('an uploaded file loads, a pasted definition is taken line by line, and files download', async () => {
  const page = await openPage();
  await page.setInputFiles('#upload-file', {
    name: 'twice.lsp', mimeType: 'text/plain',
    buffer: Buffer.from('(defun twice (x) (* 2 x))\n(setq loaded-from-upload t)\n'),
  });
  await page.waitForFunction(() => window.morva.listFiles().includes('twice.lsp'));
  await typeLine(page, '(load "twice")');
  await endsWith(page, ['T', '>']);
  await typeLine(page, '(twice 21)');
  await endsWith(page, ['> (twice 21)', '42', '>']);

  // A paste arrives as the browser's paste event; each line is taken at its
  // own prompt, so the lines typed during the first one's evaluation are
  // not thrown away as keys typed ahead would be.
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', '(defun p1 (x)\r\n  (* x 2))\r\n(p1 (twice 5))\r\n');
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data }));
  });
  await endsWith(page, ['> (p1 (twice 5))', '20', '>']);
  // Ctrl-C during a pasted line's computation forgets the lines after it.
  await page.evaluate(() => window.morva.paste("(prog () again (go again))\n'rest-of-paste\n"));
  await endsWith(page, ['> (prog () again (go again))']);
  await page.keyboard.press('Control+c');
  await endsWith(page, ['[ back to the top level ]', '>']);
  await page.waitForTimeout(300);
  assert.ok(!(await screen(page)).includes('REST-OF-PASTE'), 'the rest of the paste was forgotten');

  // A file written by the program downloads as it is.
  await typeLine(page, '(setq f (openo "out.txt"))');
  await typeLine(page, '(print \'written f)');
  await typeLine(page, '(close f)');
  await endsWith(page, ['> (close f)', 'NIL', '>']);
  await page.click('#files');
  const [file] = await Promise.all([page.waitForEvent('download'),
                                    page.selectOption('#files', 'out.txt')]);
  assert.equal(file.suggestedFilename(), 'out.txt');
  assert.equal((await streamText(file)).trim(), 'WRITTEN');

  const [shot] = await Promise.all([page.waitForEvent('download'), page.click('#screenshot')]);
  const png = await streamBytes(shot);
  assert.deepEqual([...png.subarray(1, 4)].map((b) => String.fromCharCode(b)).join(''), 'PNG');
  assert.equal(png.readUInt32BE(16), 640);  // IHDR width
  assert.equal(png.readUInt32BE(20), 200);  // and height
  await closePage(page);
});

test('DOS says it is not available in the browser; files named in the address load at start', async () => {
  const page = await openPage();
  await typeLine(page, '(dos "dir")');
  await endsWith(page, ['DOS is not available in the browser', '52', '>']);
  await closePage(page);
  const loaded = await openPage('?load=init.lsp');
  const lines = filled(await screen(loaded));
  assert.deepEqual(lines.slice(1), ['; loading "init.lsp"', '>']);
  await closePage(loaded);
});

test('?fetch= copies files from the page\'s own host only', async () => {
  // Another host that would hand its program to any page.
  const other = 'http://other.invalid/evil.lsp';
  const page = await openPage(`?fetch=coi-worker.js&fetch=${other}`, (p) => p.route(other, (route) =>
    route.fulfill({ body: '(print 666)', contentType: 'text/plain',
                    headers: { 'Access-Control-Allow-Origin': '*', 'Cross-Origin-Resource-Policy': 'cross-origin' } })));
  await typeLine(page, '(list (null (openi "coi-worker.js")) (null (openi "evil.lsp")))');
  await endsWith(page, ['(NIL T)', '>']);
  await closePage(page);
});

test('--screenshot writes the graphics screen into the files as a PNG at the end', async () => {
  const page = await openPage('?arg=--screenshot&arg=shot.png');
  await typeLine(page, '(mode 4)');
  await typeLine(page, '(colors 2 1 0)');
  await typeLine(page, '(line 0 20 319 20)');  // y counts from the bottom: row 179
  await typeLine(page, '(exit)');
  await page.waitForFunction(() => window.morva.ended, null, { timeout: WAIT_MS });
  const png = Buffer.from(await page.evaluate(() => Array.from(FS.readFile('/morva/shot.png'))));
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  assert.equal(png.readUInt32BE(16), 320);
  assert.equal(png.readUInt32BE(20), 200);
  // The pixels: chunks after the 8-byte signature; IDAT holds zlib data of
  // rows, each a filter byte (0) and RGB.
  const idat = [];
  for (let at = 8; at < png.length;) {
    const n = png.readUInt32BE(at);
    if (png.subarray(at + 4, at + 8).toString() === 'IDAT') idat.push(png.subarray(at + 8, at + 8 + n));
    at += 12 + n;
  }
  const rows = inflateSync(Buffer.concat(idat));
  assert.equal(rows.length, 200 * (1 + 320 * 3));
  const rgb = (x, y) => [...rows.subarray(y * 961 + 1 + 3 * x, y * 961 + 4 + 3 * x)];
  assert.deepEqual(rgb(0, 179), [0xAA, 0x00, 0xAA], 'colour 2 of palette 1 on row 179');
  assert.deepEqual(rgb(319, 179), [0xAA, 0x00, 0xAA]);
  assert.deepEqual(rgb(5, 178), [0, 0, 0], 'one row only');
  assert.deepEqual(rgb(5, 199), [0, 0, 0], 'the rest is background');
  await closePage(page);
});

test('deeply nested data is compared and printed within the browser\'s small stack', async () => {
  const page = await openPage();
  await typeLine(page, '(setq x nil y nil)');
  await typeLine(page, '(dotimes (i 30000) (setq x (list x) y (list y)))');
  await typeLine(page, '(equal x y)');
  await endsWith(page, ['> (equal x y)', 'T', '>']);
  await typeLine(page, '(setq z nil)');
  await typeLine(page, '(dotimes (i 20000) (setq z (list z)))');
  await typeLine(page, '(length (print z))');
  await screenHas(page, (lines) => {
    const f = filled(lines);
    return /^\)+$/.test(f.at(-3)) && f.at(-2) === '1' && f.at(-1) === '>';
  }, 'the closing parentheses, then 1');
  await closePage(page);
});

test('recursion deeper than the browser\'s stack stops the interpreter with a message', async () => {
  const page = await openPage('?arg=--stack&arg=600000');
  await typeLine(page, '(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))');
  await typeLine(page, '(d 300)');
  await endsWith(page, ['> (d 300)', '300', '>']);
  await typeLine(page, '(d 50000)');  // natively 50000: the machine stack is sized for it
  await page.waitForFunction(() => window.morva.ended, null, { timeout: WAIT_MS });
  assert.match(await page.textContent('#status'), /^MORVA stopped: the browser's stack ran out/);
  page.problems.length = 0;  // the error the page reported is the one expected
  await page.context().close();
});

async function streamBytes(download) {
  const chunks = [];
  for await (const c of await download.createReadStream()) chunks.push(c);
  return Buffer.concat(chunks);
}
async function streamText(download) { return (await streamBytes(download)).toString(); }
