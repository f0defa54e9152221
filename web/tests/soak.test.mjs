// A seeded storm of a player's actions in one page: keys, clicks, taps,
// drags, right clicks, every menu entry and its dialogs, reloads and
// resizes between a phone and a desktop. After every burst the page must
// have thrown nothing, hold every card of the deal exactly once, show the
// caption its state tells, have no dialog left open, and answer within a
// second; at the end the stored games must agree with the dialog.
// ZEILADE_WEB_SOAK_SEED=N replays a storm; ZEILADE_WEB_SOAK_ACTIONS=N sets
// its length.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Ready, Start } from "./harness.mjs";

let site;
before(async () => { site = await Start(); });
after(async () => { await site?.close(); });

const kSeed = Number(process.env.ZEILADE_WEB_SOAK_SEED ?? Math.floor(Math.random() * 2 ** 31));
const kActions = Number(process.env.ZEILADE_WEB_SOAK_ACTIONS ?? 3000);
const kSizes = [{ width: 844, height: 390 }, { width: 1000, height: 760 }, { width: 1280, height: 800 },
  { width: 1920, height: 1080 }];

// mulberry32: small, and the same storm from the same seed everywhere.
function Random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Keys of play, weighted as a player presses them.
const kKeys = [["t", 6], ["l", 5], ["z", 3], ["v", 2], ["Backspace", 2], ["f", 2], ["ArrowUp", 1], ["ArrowDown", 1],
  ["ArrowLeft", 1], ["ArrowRight", 1], ["Home", 1], ["End", 1], ["PageUp", 1], ["PageDown", 1], ["Enter", 2],
  [" ", 1], ["Control+n", 1]];
const kMenuItems = ["undoMove", "restartGame", "newGame", "chooseGameNumber", "quit", "info", "showRules", "runSolver",
  "backToWinnable", "solutionMove", "german", "english", "fourColourPack", "statistics", "dailyGame", "showVerdict",
  "showMoves", "showPlayTime", "resumeAtStart", "barUndo", "redo", "hint"];
const kGoodNumbers = ["1", "1207", "9999", "42"];
const kBadNumbers = ["0", "10000", "-3", "2.5", "", "1e3"];

test(`a storm of ${kActions} actions leaves the page whole (seed ${kSeed})`, { timeout: 300000 }, async () => {
  console.log(`web soak seed ${kSeed} (ZEILADE_WEB_SOAK_SEED=${kSeed} replays)`);
  const rng = Random(kSeed);
  const Pick = (list) => list[Math.floor(rng() * list.length)];
  const Weighted = (table) => {
    let r = rng() * table.reduce((sum, [, w]) => sum + w, 0);
    for (const [item, w] of table) if ((r -= w) < 0) return item;
    return table[0][0];
  };
  const context = await site.browser.newContext({ viewport: kSizes[1], locale: "de-DE", reducedMotion: "reduce",
    hasTouch: true });
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(site.url + "#1207:");
  await Ready(page);

  // The deal's cards, to compare every later board with.
  const Cards = (board) => board.filter((c) => c !== 0).sort((a, b) => a - b);
  const dealt = Cards(await page.evaluate(() => window.zeilade.state.board));
  assert.equal(dealt.length, 104);

  let done = 0;
  let size = kSizes[1];
  const tally = {};
  const Count = (what) => { tally[what] = (tally[what] ?? 0) + 1; done++; };
  const messages = new Set();

  // A box the storm opened or a move announced is answered as a player does.
  const Answer = async () => {
    for (let i = 0; i < 3; i++) {
      const open = await page.evaluate(() => [...document.querySelectorAll("dialog[open]")].map((d) => d.id));
      if (open.length === 0) return;
      if (open.includes("message")) {
        messages.add((await page.textContent("#messageText")).slice(0, 60));
        await page.click("#message button");
      } else if (open.includes("confirmReset")) await page.click('#confirmReset button[value="cancel"]');
      else if (open.includes("numberPanel")) await page.click('#numberPanel button[value="cancel"]');
      else if (open.includes("statistics")) await page.click("#statistics form button");
    }
  };
  const Cell = () => [1 + Math.floor(rng() * 14), 1 + Math.floor(rng() * 8)];
  const Point = ([col, row]) => page.evaluate(([c, r]) => {
    const box = document.querySelector(`[role=gridcell][data-col="${c}"][data-row="${r}"]`).getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, [col, row]);
  const Menu = async (item) => {
    const inMenu = await page.$(`#menubar .menu:has([data-item="${item}"]) > .title`);
    if (inMenu) await inMenu.click();
    await page.click(`#menubar [data-item="${item}"]`);
  };

  const actions = {
    async keys() {
      for (let n = 1 + Math.floor(rng() * 12); n > 0; n--) {
        await page.keyboard.press(Weighted(kKeys));
        Count("key");
      }
    },
    async clicks() {
      for (let n = 1 + Math.floor(rng() * 6); n > 0; n--) {
        const p = await Point(Cell());
        if (rng() < 0.3) await page.touchscreen.tap(p.x, p.y);
        else await page.mouse.click(p.x, p.y, { button: rng() < 0.15 ? "right" : "left" });
        Count("click");
      }
    },
    async drag() {
      const from = await Point(Cell());
      const to = await Point(Cell());
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move((from.x + to.x) / 2, (from.y + to.y) / 2, { steps: 2 });
      await page.mouse.move(to.x, to.y, { steps: 2 });
      await page.mouse.up();
      Count("drag");
    },
    async menu() {
      // "Lösung?" runs for seconds: a few times in a storm, not hundreds.
      let item = Pick(kMenuItems);
      if (item === "runSolver" && rng() < 0.8) item = "hint";
      await Menu(item);
      Count(`menu:${item}`);
      if (item === "runSolver") {
        await page.waitForSelector("#message[open]", { timeout: 60000 });
        // A run that solved leaves its line to play with "v": now and then
        // the storm plays it to the win, so won games are stored too.
        // (The draw comes first so the storm's draws do not hang on the run.)
        const play = rng() < 0.7;
        if (play && await page.evaluate(() => window.zeilade.state.closing.solved)) {
          await page.click("#message button");
          const line = await page.evaluate(() => window.zeilade.state.lastMove);
          for (let i = 0; i < line; i++) {
            await page.keyboard.press("v");
            Count("key");
          }
        }
      } else if (item === "statistics") {
        await page.waitForSelector("#statistics[open]");
        if (rng() < 0.3) {
          await page.click("#resetStatistics");
          await page.click('#confirmReset button[value="cancel"]');
        }
        await page.click("#statistics form button");
      } else if (item === "chooseGameNumber") {
        const typed = rng() < 0.5 ? Pick(kGoodNumbers) : Pick(kBadNumbers);
        await page.fill("#numberInput", typed);
        await page.click('#numberPanel button[value="ok"]');
        // What the field or the core refuses leaves the panel open, under
        // the core's message if it was the core.
        if (await page.evaluate(() => document.getElementById("message").open)) {
          messages.add(await page.textContent("#messageText"));
          await page.click("#message button");
        }
        if (await page.evaluate(() => document.getElementById("numberPanel").open)) {
          await page.click('#numberPanel button[value="cancel"]');
        }
      } else if (item === "showRules" && rng() < 0.7) {
        await Menu("showRules");
      } else if (item === "showVerdict") {
        await Menu("showVerdict");
      }
    },
    async reload() {
      await page.reload();
      await Ready(page);
      Count("reload");
    },
    async resize() {
      size = Pick(kSizes);
      await page.setViewportSize(size);
      Count("resize");
    },
  };
  const kBursts = [["keys", 10], ["clicks", 4], ["drag", 3], ["menu", 4], ["reload", 0.15], ["resize", 0.5]];

  const Check = async (label) => {
    await Answer();
    const started = Date.now();
    const seen = await page.evaluate(() => {
      const s = window.zeilade.state;
      return { board: s.board, caption: s.caption, closed: s.closed, shown: document.getElementById("caption").textContent,
        english: document.documentElement.lang === "en" || document.querySelector('[data-item="english"]')?.getAttribute("aria-checked") === "true",
        open: [...document.querySelectorAll("dialog[open]")].map((d) => d.id) };
    });
    assert.ok(Date.now() - started < 1000, `${label}: the page answered after ${Date.now() - started} ms`);
    assert.deepEqual(errors, [], label);
    assert.deepEqual(seen.open, [], `${label}: a dialog stayed open`);
    assert.equal(seen.board.length, 112, label);
    assert.deepEqual(Cards(seen.board), dealt, `${label}: a card is lost or doubled`);
    const c = seen.caption;
    const want = seen.closed ? "" : c.kind === "deal"
      ? " ".repeat(21) + (seen.english ? `Game No. ${c.game}` : `Spiel-Nr. ${c.game}`)
      : " ".repeat(c.kind === "move" ? 30 : 18) + `${seen.english ? "Game" : "Spiel"} ${c.game}/${c.number}(${c.progress})`;
    assert.equal(seen.shown, want, `${label}: the caption`);
  };

  const begun = Date.now();
  let burst = 0;
  while (done < kActions) {
    const kind = Weighted(kBursts);
    burst++;
    await actions[kind]();
    await Check(`seed ${kSeed}, burst ${burst} (${kind}, ${size.width}x${size.height}, after ${done} actions)`);
  }

  // The stored rows: each counted once, as the core counts them, as shown.
  const stored = await page.evaluate(async () => {
    const db = await new Promise((resolve, reject) => {
      const r = indexedDB.open("zeilade", 1);
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    const rows = await new Promise((resolve) => {
      const r = db.transaction("games", "readonly").objectStore("games").getAll();
      r.onsuccess = () => resolve(r.result);
    });
    db.close();
    const totals = window.zeilade.core.totals(rows, new Date());
    return { count: rows.length, totals };
  });
  await Menu("statistics");
  await page.waitForSelector("#statistics[open]");
  const shown = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll("[data-total]")].map((c) =>
    [c.dataset.total, c.textContent])));
  await page.click("#statistics form button");
  const t = stored.totals;
  assert.ok(t.played >= t.won, `played ${t.played} < won ${t.won}`);
  assert.equal(t.played, stored.count);
  assert.equal(shown.played, t.played.toLocaleString("de-DE"));
  assert.equal(shown.won, t.won.toLocaleString("de-DE"));
  assert.deepEqual(errors, []);
  console.log(`web soak seed ${kSeed}: ${done} actions in ${burst} bursts, ${((Date.now() - begun) / 1000).toFixed(1)} s; ` +
    `${stored.count} games stored, ${t.won} won; ${JSON.stringify(tally)}; messages ${JSON.stringify([...messages])}`);
  await context.close();
});
