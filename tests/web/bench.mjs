// The benchmarks of bench/morva/ in the page against the native build: not
// a test, a measurement (make web-bench). Each program runs in a fresh
// headless Chromium, started directly (an automation driver attached to the
// page slows every non-local exit down severalfold): the page fetches the
// program (?fetch=), loads it at the start (?load=), and on the program's
// (EXIT) writes the time the interpreter ran to the console (?timing),
// which Chromium's log shows. Native: build/morva prog.lsp, wall time.
// Prints the medians of ROUNDS runs (3 unless set) and their ratios.
import { spawn, execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const BENCH = path.join(ROOT, 'bench', 'morva');
const ROUNDS = Number(process.env.ROUNDS || 3);
const names = process.argv.slice(2).length ? process.argv.slice(2)
  : ['fib', 'tak', 'lists', 'loop', 'deriv', 'strings', 'catch', 'plist'];
const CHROMIUM = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function native(name) {
  const t0 = process.hrtime.bigint();
  execFileSync(path.join(ROOT, 'build', 'morva'), [path.join(BENCH, `${name}.lsp`)], { stdio: 'ignore' });
  return Number(process.hrtime.bigint() - t0) / 1e6;
}

// The page and the programs, served together.
const site = mkdtempSync(path.join(tmpdir(), 'morva-bench-'));
cpSync(path.join(ROOT, 'web', 'dist'), site, { recursive: true });
cpSync(BENCH, site, { recursive: true });
const server = spawn('python3', [path.join(ROOT, 'web', 'serve.py'), '--port', '0', '--dir', site],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const base = await new Promise((resolve) => server.stdout.once('data', (d) => resolve(d.toString().trim())));

function inBrowser(name) {
  const profile = mkdtempSync(path.join(tmpdir(), 'morva-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--enable-logging=stderr', '--v=0',
                `--user-data-dir=${profile}`, `${base}?fetch=${name}.lsp&load=${name}.lsp&timing`];
  if (process.getuid() === 0) args.unshift('--no-sandbox');
  return new Promise((resolve, reject) => {
    const chromium = spawn(CHROMIUM, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let log = '';
    const timer = setTimeout(() => { chromium.kill(); reject(new Error(`${name}: no result`)); }, 300000);
    chromium.stderr.on('data', (d) => {
      log += d;
      const m = /MORVA ran ([\d.]+) ms/.exec(log);
      if (m) { clearTimeout(timer); chromium.kill(); resolve(Number(m[1])); }
    });
    chromium.on('exit', () => {
      try { rmSync(profile, { recursive: true, force: true, maxRetries: 5 }); } catch { /* left in the temporary folder */ }
    });
  });
}

console.log('| benchmark | native ms | browser ms | browser / native |');
console.log('|---|---|---|---|');
const ratios = [];
for (const name of names) {
  const n = [], b = [];
  for (let i = 0; i < ROUNDS; ++i) { n.push(native(name)); b.push(await inBrowser(name)); }
  const r = median(b) / median(n);
  ratios.push(r);
  console.log(`| ${name} | ${median(n).toFixed(0)} | ${median(b).toFixed(0)} | ${r.toFixed(2)} |`);
}
const geo = Math.exp(ratios.reduce((s, r) => s + Math.log(r), 0) / ratios.length);
console.log(`| geometric mean | | | ${geo.toFixed(2)} |`);
server.kill();
rmSync(site, { recursive: true, force: true });
