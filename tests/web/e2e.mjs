// The web build in a real browser: headless Chromium opens the served page as a phone would (touch,
// a pixel ratio of 2), and the page's test hook (huck.status()) says what the game saw.
//
//   node tests/web/e2e.mjs --page build/web/huck/page [--shots DIR] [--chromium /usr/bin/chromium]
//                          [--modules build/web/node]   (the folder where npm put puppeteer-core)
//
// 1. the first frame comes; a finger pressed, dragged sideways and lifted aims and throws the disc;
// 2. with the bot (?autoplay=1&levels=2) two levels are passed;
// 3. the progress survives a reload of the page and a restart of the browser;
// 4. a damaged save is moved aside and the last good copy is read instead;
// 5. the reward screen shows an item picture the game rendered offscreen in the page's WebGL context.
// Screenshots of the start, an aim, a level passed and the reward screen go to --shots. Exits 1 on the first failure.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';
import zlib from 'node:zlib';

const args = Object.fromEntries(
    process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const pageFolder = path.resolve(args.page || 'build/web/huck/page');
const shots = path.resolve(args.shots || path.join(pageFolder, '..', 'shots'));
const chromium = args.chromium || '/usr/bin/chromium';
const modules = path.resolve(args.modules || path.join(pageFolder, '..', '..', 'node'));
const puppeteer = createRequire(path.join(modules, 'package.json'))('puppeteer-core');
const VIEWPORT = {width: 360, height: 640, deviceScaleFactor: 2, hasTouch: true, isMobile: true};
const FIRST_FRAME_TIMEOUT_MS = 60000;
const LEVELS_TIMEOUT_MS = 8 * 60000;

let failures = 0;
const log = [];  // the page's console, over every page opened
const figures = {};
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
  return ok;
}
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The page's download, as a browser fetches it compressed.
function sizes() {
  const out = {};
  for (const name of ['huck.wasm', 'huck.data', 'huck.js', 'index.html']) {
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    out[name] = {raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length,
                 brotli: zlib.brotliCompressSync(bytes).length};
  }
  return out;
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(path.dirname(new URL(import.meta.url).pathname), 'serve.py'),
                                     '--port', '0', '--quiet', pageFolder], {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.stdout.once('data', line => {
      const m = /localhost:(\d+)/.exec(String(line));
      m ? resolve({server, url: `http://localhost:${m[1]}/`}) : reject(new Error('serve.py: ' + line));
    });
  });
}

async function openBrowser(profile) {
  return puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'],
  });
}

async function openPage(browser, url, log) {
  const page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  page.on('console', m => log.push(m.text()));
  page.on('pageerror', e => log.push('page error: ' + e.message));
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

// Polled from here rather than with waitForFunction, which can miss a page that navigated meanwhile.
async function waitForFirstFrame(page) {
  const end = Date.now() + FIRST_FRAME_TIMEOUT_MS;
  for (;;) {
    const s = await page.evaluate(() => (window.huck ? huck.status() : null)).catch(() => null);
    if (s && s.frames > 0) return s;
    if (Date.now() > end) throw new Error('no first frame within ' + FIRST_FRAME_TIMEOUT_MS / 1000 + ' s: ' + JSON.stringify(s));
    await sleep(100);
  }
}

const status = page => page.evaluate(() => huck.status());

async function waitFor(page, predicate, timeoutMs, pollMs = 100) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const s = await status(page);
    if (predicate(s)) return s;
    if (Date.now() > end) return null;
    await sleep(pollMs);
  }
}

// Saves reach the browser's storage asynchronously: wait until the last one has been copied.
async function waitForStorage(page) {
  const s0 = await status(page);
  return waitFor(page, s => !s.syncing && s.syncsDone > 0 && s.savesWritten === s0.savesWritten, 5000);
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huck-web-'));
  const {server, url} = await startServer();
  let browser = await openBrowser(profile);
  try {
    // 1. The first frame, then a throw by touch.
    const opened = Date.now();
    let page = await openPage(browser, url, log);
    figures.firstFrameMs = await page.evaluate(() => huck.firstFrameMs);
    figures.firstFrameWallMs = Date.now() - opened;
    check(figures.firstFrameMs > 0, 'first frame', `${Math.round(figures.firstFrameMs)} ms after the page began to load`);
    let s = await waitFor(page, s => s.playing, 15000);
    check(s !== null, 'a round is played at level 1');
    await sleep(1500);  // the round's start settles
    await page.screenshot({path: path.join(shots, 'start.png')});
    await waitFor(page, t => t.playing && t.canAim, 15000);
    s = await status(page);
    const x = VIEWPORT.width / 2, y = VIEWPORT.height * 0.72;
    await page.touchscreen.touchStart(x, y);
    for (let i = 1; i <= 12; i++) {
      await page.touchscreen.touchMove(x - i * 5, y);
      await sleep(30);
    }
    const aiming = await waitFor(page, s => s.aiming, 3000);
    check(aiming !== null, 'a finger held down aims');
    await page.screenshot({path: path.join(shots, 'aim.png')});
    await page.touchscreen.touchEnd();
    const thrown = await waitFor(page, t => t.throws > s.throws, 5000);
    check(thrown !== null, 'lifting the finger throws the disc', thrown ? `throws ${thrown.throws}` : 'no throw');
    check(s.sound === false && (await status(page)).sound === true, 'sound starts with the first touch, not before');

    // 2. Two levels with the bot.
    const before = await status(page);
    await page.goto(url + '?autoplay=1&levels=2');
    await waitForFirstFrame(page);
    const autoplayStart = await status(page);
    const startLevel = autoplayStart.level;
    const started = Date.now();
    let shotPassed = false;
    for (const end = started + LEVELS_TIMEOUT_MS; Date.now() < end; await sleep(50)) {
      s = await status(page);
      if (!shotPassed && s.levelPassedShown) {
        shotPassed = true;
        await sleep(400);  // the panel pops in; the bot presses on a moment after it settles
        await page.screenshot({path: path.join(shots, 'level-passed.png')});
      }
      if (s.levelsPassed >= 2) break;
      s = null;
    }
    figures.twoLevelsSeconds = (Date.now() - started) / 1000;
    if (s) {
      figures.framesPerSecond = Math.round((s.frames - autoplayStart.frames) / figures.twoLevelsSeconds);
      figures.pageMsPerFrame = s.frameMs;  // the game's own work; the rest of a frame is the browser's drawing
    }
    check(s !== null, 'the bot passes two levels',
          s ? `level ${startLevel} to ${s.level} in ${figures.twoLevelsSeconds.toFixed(0)} s, ${s.throws} throws`
            : JSON.stringify(await status(page)));
    check(startLevel >= before.level, 'the autoplay run starts from the saved level', `${before.level} -> ${startLevel}`);

    // 3. The progress survives a reload, and a restart of the browser.
    await sleep(1200);  // the level-passed panel's control is pressed and the next round saved
    const saved = await waitForStorage(page);
    check(saved !== null, 'the saves reach the browser storage');
    const level = saved ? saved.level : (await status(page)).level;
    await page.reload();
    await waitForFirstFrame(page);
    s = await status(page);
    check(s.level === level, 'a reload reads the progress back', `level ${level} before, ${s.level} after`);
    // The mouse is a pointer too (a desktop browser).
    // A slowly drawn page runs the round's opening slower than real time: wait until a press would aim.
    await waitFor(page, t => t.playing && t.canAim, 15000);
    await sleep(500);
    await page.mouse.move(x, y);
    await page.mouse.down();
    // Moved as the finger above, a step every 30 ms: a page drawn slowly still sees a drag frame by frame.
    for (let i = 1; i <= 12; i++) {
      await page.mouse.move(x + i * 5, y);
      await sleep(30);
    }
    const mouseAim = await waitFor(page, t => t.aiming, 3000);
    await page.mouse.up();
    const mouseThrow = mouseAim && await waitFor(page, t => t.throws > 0, 5000);
    check(mouseAim !== null && mouseThrow !== null, 'a mouse press, drag and release aims and throws',
          mouseAim === null ? 'no aim' : mouseThrow === null ? 'aimed, no throw' : `throws ${mouseThrow.throws}`);
    // Hidden (another tab, the phone locked): no frames run and the saves are stored; shown, play goes on.
    const shown = await status(page);
    const setHidden = hidden => page.evaluate(h => {
      Object.defineProperty(document, 'hidden', {value: h, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await sleep(300);
    const hidden1 = await status(page);
    await sleep(700);
    const hidden2 = await status(page);
    check(hidden2.frames === hidden1.frames && hidden2.syncsDone > shown.syncsDone,
          'a hidden page pauses the game and stores the saves', `frames ${hidden1.frames} -> ${hidden2.frames}`);
    await setHidden(false);
    check(await waitFor(page, t => t.frames > hidden2.frames + 5, 3000) !== null, 'shown again, the game goes on');
    await waitForStorage(page);
    await browser.close();
    browser = await openBrowser(profile);
    page = await openPage(browser, url, log);
    s = await status(page);
    check(s.level === level, 'a browser restart reads the progress back', `level ${level} before, ${s.level} after`);

    // 4. A damaged save: moved aside, the last good copy read instead.
    const synced = (await status(page)).syncsDone;
    await page.evaluate(() => {
      Module.FS.writeFile('/data/data/USER_DATA.json', '{"level": 7, "money": ');
      huck.sync();
    });
    check(await waitFor(page, t => t.syncsDone > synced && !t.syncing, 5000) !== null, 'the damaged file is stored');
    await page.reload();
    await waitForFirstFrame(page);
    s = await status(page);
    const aside = await page.evaluate(() => Module.FS.readdir('/data/data').filter(n => n.includes('.damaged')));
    check(s.level === level, 'a damaged save gives way to the last good copy', `level ${s.level}`);
    check(aside.length > 0, 'the damaged file is kept aside', aside.join(', '));
    // Turned sideways: the drawing buffer follows the page, the game stays a portrait column.
    await page.setViewport({...VIEWPORT, width: VIEWPORT.height, height: VIEWPORT.width});
    const turned = await waitFor(page, t => t.height === VIEWPORT.width * 2, 3000);
    check(turned !== null && turned.width < turned.height, 'a turned phone keeps a portrait column at the pixel ratio',
          turned ? `${turned.width}x${turned.height}` : JSON.stringify(await status(page)));
    await sleep(300);
    await page.screenshot({path: path.join(shots, 'turned.png')});
    await page.setViewport(VIEWPORT);
    const back = await waitFor(page, t => t.width === VIEWPORT.width * 2 && t.height === VIEWPORT.height * 2, 3000);
    check(back !== null, 'turned back, the canvas fills the screen again');
    // 5. The reward screen: its badge is an item picture the page's own renderer draws into a texture
    // target of its WebGL context; the page goes on drawing its own frames afterwards.
    await page.evaluate(() => huck.showReward());
    const rewarded = await waitFor(page, t => t.rewardShown && t.itemPicturesTried, 10000);
    check(rewarded !== null && rewarded.itemPictures > 0,
          'the item pictures are rendered in the browser', rewarded ? `${rewarded.itemPictures} pictures`
                                                                     : JSON.stringify(await status(page)));
    check(rewarded !== null && await waitFor(page, t => t.frames > rewarded.frames + 10, 3000) !== null,
          'the page draws on after the item picture');
    await sleep(1200);  // the panel pops in
    await page.screenshot({path: path.join(shots, 'reward.png')});
    const pageLog = await page.evaluate(() => huck.logText());
    // The browser takes the graphics away: the page says how to go on, no frame draws into the void.
    await page.evaluate(() => document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
    await sleep(500);
    const lost1 = await status(page);
    await sleep(500);
    const lost2 = await status(page);
    const lostNote = await page.evaluate(() => document.getElementById('note').textContent);
    check(lost2.frames === lost1.frames && /Reload the page/.test(lostNote), 'a lost WebGL context stops the frames and says so',
          lostNote);
    check(/== \/data\/huck\.log/.test(pageLog) && /events\.jsonl/.test(pageLog), 'the downloadable log holds the log and the events');
    await page.close();
  } finally {
    await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  const errors = log.filter(line => /page error|\bE [a-zA-Z]+:/.test(line) && !/WebGL context away/.test(line));
  check(errors.length === 0, 'no errors in the page log', errors.slice(0, 5).join(' | '));
  figures.download = sizes();
  const total = Object.values(figures.download).reduce((sum, f) => sum + f.gzip, 0);
  const totalBrotli = Object.values(figures.download).reduce((sum, f) => sum + f.brotli, 0);
  console.log(`download: ${(total / 1e6).toFixed(2)} MB with gzip, ${(totalBrotli / 1e6).toFixed(2)} MB with brotli ` +
              `(wasm ${(figures.download['huck.wasm'].gzip / 1e6).toFixed(2)}, data ${(figures.download['huck.data'].gzip / 1e6).toFixed(2)})`);
  console.log('figures: ' + JSON.stringify(figures));
  console.log(`screenshots in ${shots}`);
  if (failures > 0) {
    console.log('page log (last lines):\n  ' + log.slice(-30).join('\n  '));
    console.log(`${failures} checks failed`);
    process.exit(1);
  }
  console.log('all web checks passed');
}

main().catch(e => {
  console.error('web test: ' + (e && e.stack || e));
  console.log('page log (last lines):\n  ' + log.slice(-30).join('\n  '));
  process.exit(1);
});
