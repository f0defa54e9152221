// The window's menu entries in the page: "Lösung?", "Beenden", the line of
// moves and time below the board, and the statistics dialog's lists and
// reset.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { OpenPage, Ready, Start, State } from "./harness.mjs";

let site;
before(async () => { site = await Start(); });
after(async () => { await site?.close(); });

const Menu = async (page, item) => {
  await page.click(`#menubar .menu:has([data-item="${item}"]) > .title`);
  await page.click(`#menubar [data-item="${item}"]`);
};

const Message = async (page) => {
  await page.waitForSelector("#message[open]");
  const text = await page.textContent("#messageText");
  await page.click("#message button");
  return text;
};

// The dialog's totals and its two lists, each row as its cells' texts.
const Statistics = async (page) => {
  await Menu(page, "statistics");
  await page.waitForSelector("#statistics[open]");
  return page.evaluate(() => {
    const cells = (id) => [...document.querySelectorAll(`#${id} tbody tr`)].map((row) =>
      [...row.cells].map((cell) => cell.textContent));
    const totals = Object.fromEntries([...document.querySelectorAll("[data-total]")].map((c) => [c.dataset.total, c.textContent]));
    return { totals, bestWins: cells("bestWins"), lastGames: cells("lastGames") };
  });
};
const CloseStatistics = (page) => page.click("#statistics form button");

// A context whose clock stands still at `at` once the page is up: every
// attempt of a "Lösung?" run then deals and plays exactly as the one before.
async function PageAt(at, fragment = "") {
  const context = await site.browser.newContext({ viewport: { width: 1000, height: 760 }, locale: "de-DE",
    reducedMotion: "reduce", timezoneId: "Europe/Berlin" });
  await context.clock.install({ time: new Date(at.getTime() - 10000) });
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error));
  await page.goto(site.url + fragment);
  await Ready(page);
  await page.clock.pauseAt(at);
  return page;
}

// The run waits for the page to paint its waiting pointer: on a clock that
// stands still, the page's timers run when the test moves it on.
const RunSolver = async (page) => {
  await Menu(page, "runSolver");
  await page.clock.runFor(100);
};

describe("Lösung?", () => {
  test("the run solves the game of the clock's minute, V plays its line to the win, and the win counts", async () => {
    // 22:55 deals game 2255; with the clock standing where it stands the
    // hint's noise is the same in every attempt, and the first one wins.
    const page = await PageAt(new Date("2026-03-02T22:55:30+01:00"), "#1207:");
    await page.keyboard.press("t");
    await page.keyboard.press("t");
    await RunSolver(page);
    assert.equal(await Message(page), " FERTIG! ");
    const start = await State(page);
    const line = await page.evaluate(() => window.zeilade.state.lastMove);
    assert.equal(start.game, 2255);
    assert.equal(start.moves, 0, "the run leaves its game at the start");
    assert.ok(line > 0);
    for (let i = 0; i < line; i++) await page.keyboard.press("v");
    const end = await State(page);
    assert.equal(end.finished, true);
    assert.equal(end.moves, line);

    const shown = await Statistics(page);
    assert.deepEqual(
      { played: shown.totals.played, won: shown.totals.won, fewestMoves: shown.totals.fewestMoves },
      { played: "2", won: "1", fewestMoves: String(line) },
    );
    // The game the run left is the clock's; the one it replaced was left.
    assert.deepEqual(shown.lastGames.map((row) => row.slice(0, 4)), [
      ["2255", "Uhr", "gewonnen", String(line)],
      ["1207", "Datei", "aufgegeben", "2"],
    ]);
    assert.deepEqual(shown.bestWins.map((row) => row.slice(0, 2)), [["2255", String(line)]]);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test("a run that finds nothing says how far its attempts came and leaves the last attempt's game", async () => {
    // 22:56 deals game 2256, whose attempt (the same every time) gets stuck.
    const page = await PageAt(new Date("2026-03-02T22:56:30+01:00"));
    await RunSolver(page);
    assert.match(await Message(page), /^Max\. \d+, i\.D\. \d+ \(noch mal -> neues Spiel, neues Glück \.\.\.\) $/);
    const state = await State(page);
    assert.equal(state.game, 2256);
    assert.equal(state.moves, 0);
    await page.context().close();
  });
});

describe("Beenden", () => {
  test("leaves the game as abandoned, shows no board until a deal, and keeps nothing to resume", async () => {
    for (const how of ["menu", "Strg+X"]) {
      const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
      await page.keyboard.press("t");
      await page.keyboard.press("t");
      if (how === "menu") await Menu(page, "quit");
      else await page.keyboard.press("Control+x");
      assert.equal(await page.evaluate(() => window.zeilade.state.closed), true, how);
      assert.equal(await page.$eval("#boardwrap", (e) => getComputedStyle(e).visibility), "hidden");
      assert.equal(await page.textContent("#caption"), "");
      assert.equal(await page.evaluate(() => localStorage.getItem("zeilade.session")), null);
      // Nothing but a deal reaches the game now.
      const board = (await State(page)).board;
      for (const key of ["t", "z", "v", "ArrowRight", "Enter"]) await page.keyboard.press(key);
      await page.evaluate(() => window.zeilade.core.click(2, 1));
      assert.deepEqual((await State(page)).board, board);
      const shown = await Statistics(page);
      assert.deepEqual(shown.lastGames.map((row) => row.slice(0, 4)), [["1207", "Datei", "aufgegeben", "2"]]);
      await CloseStatistics(page);
      await Menu(page, "newGame");
      const state = await State(page);
      assert.equal(await page.evaluate(() => window.zeilade.state.closed), false);
      assert.equal(state.moves, 0);
      assert.notEqual(await page.$eval("#boardwrap", (e) => getComputedStyle(e).visibility), "hidden");
      assert.deepEqual(page.errors, []);
      await page.context().close();
    }
  });
});

describe("the line of moves and time", () => {
  test("off at first; the moves follow undo and redo; each switch is kept across a reload", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    assert.equal(await page.isHidden("#movesAndTime"), true);
    await Menu(page, "showMoves");
    assert.equal(await page.textContent("#movesAndTime"), "Züge: 0");
    for (const [key, moves] of [["t", 1], ["t", 2], ["t", 3], ["z", 2], ["z", 1], ["v", 2]]) {
      await page.keyboard.press(key);
      assert.equal(await page.textContent("#movesAndTime"), `Züge: ${moves}`, `after ${key}`);
    }
    await Menu(page, "showPlayTime");
    assert.match(await page.textContent("#movesAndTime"), /^Züge: 2 {3}Zeit: 0:0\d$/);
    await page.evaluate(() => { location.hash = ""; });
    await page.reload();
    await Ready(page);
    assert.match(await page.textContent("#movesAndTime"), /^Züge: 2 {3}Zeit: \d+:\d\d$/);
    const checked = (item) => page.getAttribute(`.items [data-item="${item}"]`, "aria-checked");
    assert.deepEqual([await checked("showMoves"), await checked("showPlayTime")], ["true", "true"]);
    await Menu(page, "showMoves");
    assert.match(await page.textContent("#movesAndTime"), /^Zeit: \d+:\d\d$/);
    await page.reload();
    await Ready(page);
    assert.match(await page.textContent("#movesAndTime"), /^Zeit: \d+:\d\d$/);
    await Menu(page, "showPlayTime");
    assert.equal(await page.isHidden("#movesAndTime"), true);
    await page.context().close();
  });

  test("the time stands still while the page is hidden and runs on when it is back", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    const SetHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    const Seconds = () => page.evaluate(() => window.zeilade.core.secondsPlayed());
    await SetHidden(true);
    const hidden = await Seconds();
    await page.waitForTimeout(2200);
    assert.equal(await Seconds(), hidden);
    await SetHidden(false);
    await page.waitForTimeout(1200);
    assert.ok(await Seconds() >= hidden + 1);
    await page.context().close();
  });
});

describe("the statistics dialog", () => {
  // Two games left with one and two moves in them, then a third dealt.
  async function TwoGamesLeft() {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    await page.keyboard.press("t");
    await Menu(page, "newGame");
    await page.keyboard.press("t");
    await page.keyboard.press("t");
    await Menu(page, "newGame");
    return page;
  }

  test("lists the last games newest first, and opens one of them", async () => {
    const page = await TwoGamesLeft();
    const shown = await Statistics(page);
    assert.equal(shown.totals.played, "2");
    assert.deepEqual(shown.lastGames.map((row) => row.slice(1, 4)), [["Uhr", "aufgegeben", "2"], ["Datei", "aufgegeben", "1"]]);
    assert.deepEqual(shown.bestWins, []);
    assert.equal(await page.isDisabled("#openGame"), true);
    await page.click("#lastGames tbody tr:nth-child(2)");
    await page.click("#openGame");
    const state = await State(page);
    assert.deepEqual([state.game, state.moves], [1207, 0]);
    assert.equal(await page.isVisible("#statistics"), false);
    await page.context().close();
  });

  test("Statistik zurücksetzen keeps everything on Abbrechen and empties it all on OK, also after a reload", async () => {
    const page = await TwoGamesLeft();
    const kept = await Statistics(page);
    await page.click("#resetStatistics");
    await page.waitForSelector("#confirmReset[open]");
    assert.equal(await page.textContent("#confirmReset p"),
      "Die ganze Statistik löschen? Das lässt sich nicht rückgängig machen.");
    await page.click('#confirmReset button[value="cancel"]');
    await CloseStatistics(page);
    assert.deepEqual(await Statistics(page), kept);

    await page.click("#resetStatistics");
    await page.click('#confirmReset button[value="ok"]');
    await page.waitForFunction(() => document.querySelector('[data-total="played"]').textContent === "0");
    const empty = {
      played: "0", won: "0", winShare: "0,0 %", currentStreak: "0", longestStreak: "0", meanMoves: "–", fewestMoves: "–",
      wonUnaided: "0", fewestUnaided: "–", dayStreak: "0", longestDayStreak: "0",
    };
    const emptied = await page.evaluate(() => document.querySelectorAll("#statistics table.games tbody tr").length);
    assert.equal(emptied, 0);
    await CloseStatistics(page);
    await page.reload();
    await Ready(page);
    assert.deepEqual(await Statistics(page), { totals: empty, bestWins: [], lastGames: [] });
    await page.context().close();
  });
});
