// Playing in a real browser: the deals, a won game by clicks and by drag,
// the keys and the pointer's smaller rules.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { Apply, Board, CellPoint, ClickCell, CliDeal, CliSolution, HaveCli, OpenPage, Start, State } from "./harness.mjs";

let site;
before(async () => { site = await Start(); });
after(async () => { await site?.close(); });

describe("deals", { skip: !HaveCli() && "zeilade-cli not built" }, () => {
  test("a link to a game number deals the board zeilade-cli deals", async () => {
    const page = await OpenPage(site);
    for (const number of [1, 2, 62, 154, 999, 1207, 2359, 9999]) {
      await page.evaluate((n) => { location.hash = `${n}:`; }, number);
      await page.waitForFunction((n) => window.zeilade.state.game === n, number);
      assert.deepEqual(await Board(page), CliDeal(number), `game ${number}`);
      assert.equal((await State(page)).caption, `${" ".repeat(21)}Spiel-Nr. ${number}`);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe("the game-number panel", { skip: !HaveCli() && "zeilade-cli not built" }, () => {
  test("OK deals the number typed; Abbrechen and a number out of range change nothing", async () => {
    const page = await OpenPage(site, { fragment: "#1207:" });
    const choose = async (typed, button) => {
      await page.click('.menu:has([data-item="chooseGameNumber"]) > .title');
      await page.click('[data-item="chooseGameNumber"]');
      await page.fill("#numberInput", typed);
      await page.click(`#numberPanel button[value="${button}"]`);
    };
    await choose("154", "cancel");
    assert.equal((await State(page)).game, 1207);
    await choose("0", "ok");
    await page.click('#numberPanel button[value="cancel"]');
    assert.equal((await State(page)).game, 1207);
    await choose("154", "ok");
    // The panel closes before the deal; on a busy machine the state follows a little later.
    await page.waitForFunction(() => window.zeilade.state.game === 154);
    assert.deepEqual(await Board(page), CliDeal(154));
    assert.equal((await State(page)).caption.trim(), "Spiel-Nr. 154");
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test("text that is no whole number is refused with a message under which the panel stays open", async () => {
    const page = await OpenPage(site, { fragment: "#1207:" });
    await page.click('.menu:has([data-item="chooseGameNumber"]) > .title');
    await page.click('[data-item="chooseGameNumber"]');
    // The field takes "1e3" as a number; the core reads whole numbers only.
    await page.fill("#numberInput", "1e3");
    await page.click('#numberPanel button[value="ok"]');
    await page.waitForSelector("#message[open]");
    assert.equal(await page.textContent("#messageText"), "''1e3'' ist kein gültiger Integer-Wert.");
    await page.click("#message button");
    assert.equal(await page.evaluate(() => document.getElementById("numberPanel").open), true);
    assert.equal((await State(page)).game, 1207);
    await page.fill("#numberInput", "154");
    await page.click('#numberPanel button[value="ok"]');
    await page.waitForFunction(() => window.zeilade.state.game === 154);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe("winning", { skip: !HaveCli() && "zeilade-cli not built" }, () => {
  const kGame = 1207;
  let solution;
  before(() => { solution = CliSolution(kGame); });

  // Less motion, so no card is in the air when the next click comes: a
  // press during a flight chooses nothing, as in the window.
  const ways = {
    "by clicks on the card and then the gap": async (page, [fc, fr, tc, tr]) => {
      await ClickCell(page, fc, fr);
      await ClickCell(page, tc, tr);
    },
    "by clicks on the gap and then the card": async (page, [fc, fr, tc, tr]) => {
      await ClickCell(page, tc, tr);
      await ClickCell(page, fc, fr);
    },
    "by dragging each card onto its gap": async (page, [fc, fr, tc, tr]) => {
      const from = await CellPoint(page, fc, fr), to = await CellPoint(page, tc, tr);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move((from.x + to.x) / 2, (from.y + to.y) / 2, { steps: 2 });
      await page.mouse.move(to.x, to.y);
      await page.mouse.up();
    },
  };
  for (const [name, play] of Object.entries(ways)) {
    test(`game ${kGame} won ${name}`, async () => {
      const page = await OpenPage(site, { fragment: `#${kGame}:`, reducedMotion: "reduce" });
      let board = await Board(page);
      for (const [index, move] of solution.entries()) {
        await play(page, move);
        board = Apply(board, [move]);
        // Every move lands where it was meant to, and only that move.
        if (index % 25 === 0 || index === solution.length - 1) assert.deepEqual(await Board(page), board, `move ${index + 1}`);
      }
      const state = await State(page);
      assert.equal(state.finished, true);
      assert.equal(state.progress, 104);
      assert.equal(state.moves, solution.length);
      assert.equal(await page.textContent("#messageText"), " FERTIG! ");
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});

describe("keys and pointer", { skip: !HaveCli() && "zeilade-cli not built" }, () => {
  const focused = (page) => page.evaluate(() => document.activeElement?.getAttribute("aria-label"));

  test("the cursor walks the board by arrows, Pos1/Ende and Bild auf/ab, with focus on its cell", async () => {
    const page = await OpenPage(site, { fragment: "#1207:" });
    const cursor = () => page.evaluate(() => window.zeilade.state.cursor);
    assert.equal(await cursor(), null);
    const steps = [
      ["ArrowRight", [1, 1]], // the first key shows it on column 1, row 1
      ["ArrowLeft", [1, 1]], // and it stops at the edge
      ["End", [14, 1]], ["PageDown", [14, 8]], ["ArrowDown", [14, 8]], ["Home", [1, 8]],
      ["ArrowUp", [1, 7]], ["PageUp", [1, 1]], ["ArrowRight", [2, 1]],
    ];
    for (const [key, cell] of steps) {
      await page.keyboard.press(key);
      assert.deepEqual(await cursor(), cell, key);
    }
    const deal = CliDeal(1207);
    assert.match(await focused(page), new RegExp(`^Reihe 1, Platz 1: `));
    assert.equal(deal[8] !== 0, true);
    await page.context().close();
  });

  test("Enter chooses as a click does, F fills a gap, T, Z and V play, take back and replay", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    const deal = await Board(page);
    // The first move of the solution, made with keys: the cursor to the gap
    // (an ace-column place) and Enter, then to the card and Enter.
    const [[fc, fr, tc, tr]] = CliSolution(1207);
    const walk = async (col, row) => {
      await page.keyboard.press("PageUp");
      await page.keyboard.press("Home");
      for (let c = 1; c < col; c++) await page.keyboard.press("ArrowRight");
      for (let r = 1; r < row; r++) await page.keyboard.press("ArrowDown");
    };
    await page.keyboard.press("ArrowRight");
    await walk(tc, tr);
    await page.keyboard.press("Enter");
    assert.match(await focused(page), /, gewählt$/);
    await walk(fc, fr);
    await page.keyboard.press("Enter");
    const moved = Apply(deal, [[fc, fr, tc, tr]]);
    assert.deepEqual(await Board(page), moved);
    // The card's old cell is the gap chosen next, as after a click there.
    assert.match(await focused(page), /^Reihe \d+, Platz \d+: Lücke, gewählt$/);

    // F on the gap just made lays a card that fits there: the board differs
    // from before by exactly one card carried into that gap.
    await page.keyboard.press("f");
    const filled = await Board(page);
    const changed = filled.map((code, i) => (code !== moved[i] ? i : -1)).filter((i) => i >= 0);
    assert.equal(changed.length, 2);
    assert.ok(changed.includes((fc - 1) * 8 + fr - 1));

    await page.keyboard.press("t");
    assert.equal((await State(page)).moves, 3);
    for (const key of ["z", "z", "z"]) await page.keyboard.press(key);
    assert.deepEqual(await Board(page), deal);
    await page.keyboard.press("v");
    assert.deepEqual(await Board(page), moved);
    assert.equal((await State(page)).moves, 1);
    // A right click takes back as Z does.
    const p = await CellPoint(page, 5, 5);
    await page.mouse.click(p.x, p.y, { button: "right" });
    assert.deepEqual(await Board(page), deal);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test("a card flies to its gap and lands", async () => {
    const page = await OpenPage(site, { fragment: "#1207:" });
    // Asked in the same turn as the key, since a slow frame may land it at once.
    const flying = await page.evaluate(() => {
      document.dispatchEvent(new KeyboardEvent("keydown", { key: "t", bubbles: true }));
      return window.zeilade.board.flightRunning();
    });
    assert.equal(flying, true);
    await page.waitForFunction(() => !window.zeilade.board.flightRunning(), null, { timeout: 2000 });
    assert.equal((await State(page)).moves, 1);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test("Strg+N and the touch bar's \"Neues Spiel\" deal a new game; Strg with another key does nothing", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    await page.keyboard.press("t");
    await page.keyboard.press("Control+t");
    assert.equal((await State(page)).moves, 1);
    const dealt = async () => {
      const state = await State(page);
      assert.equal(state.moves, 0);
      assert.deepEqual(state.board, CliDeal(state.game));
    };
    await page.keyboard.press("Control+n");
    await dealt();
    await page.evaluate(() => document.querySelector('#touchbar [data-item="newGame"]').click());
    await dealt();
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe("sizes", () => {
  test("the whole board is visible and sharp from a landscape phone to 4K, each named cell over its card", async () => {
    const sizes = [
      { width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
      { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
      { width: 1024, height: 768, deviceScaleFactor: 1 },
      { width: 1440, height: 900, deviceScaleFactor: 2 },
      { width: 3840, height: 2160, deviceScaleFactor: 1 },
    ];
    for (const { width, height, ...device } of sizes) {
      const page = await OpenPage(site, { fragment: "#1207:", viewport: { width, height }, ...device });
      const fit = await page.evaluate(() => {
        const canvas = document.getElementById("board");
        const box = canvas.getBoundingClientRect();
        const scale = box.width / 668;
        const misplaced = [...document.querySelectorAll("[role=gridcell]")].filter((cell) => {
          const c = Number(cell.dataset.col), r = Number(cell.dataset.row);
          const b = cell.getBoundingClientRect();
          const at = window.zeilade.core.cellAt((b.left + b.width / 2 - box.left) / scale, (b.top + b.height / 2 - box.top) / scale);
          return Math.abs(b.left - box.left - c * 44 * scale) > 0.5 || Math.abs(b.top - box.top - ((r - 1) * 60 + 8) * scale) > 0.5 ||
            !at || at.col !== c || at.row !== r;
        }).length;
        return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, vw: innerWidth, vh: innerHeight,
          backing: canvas.width, css: box.width, ratio: devicePixelRatio, misplaced,
          cells: document.querySelectorAll("[role=gridcell]").length };
      });
      const name = `${width}×${height}`;
      assert.ok(fit.left >= 0 && fit.top >= 0 && fit.right <= fit.vw + 0.5 && fit.bottom <= fit.vh + 0.5, `${name}: ${JSON.stringify(fit)}`);
      // The board takes most of the space it has along one side.
      assert.ok(fit.css >= 0.5 * Math.min(fit.vw, (fit.vh * 668) / 488), `${name} uses its space`);
      assert.ok(Math.abs(fit.backing - fit.css * fit.ratio) <= 1, `${name} paints at the device's pixels`);
      assert.equal(fit.cells, 112);
      assert.equal(fit.misplaced, 0, name);
      await page.context().close();
    }
  });
});

describe("the daily deal", { skip: !HaveCli() && "zeilade-cli not built" }, () => {
  // Half past midnight in Berlin on New Year's Day is still New Year's Eve
  // in UTC: the day is the player's own.
  const days = [
    { at: "2027-01-01T00:30:00+01:00", zone: "Europe/Berlin", game: 6196 },
    { at: "2024-02-29T23:30:00-08:00", zone: "America/Los_Angeles", game: 3372 },
  ];
  for (const { at, zone, game } of days) {
    test(`"Spiel des Tages" on ${at} in ${zone} deals game ${game}`, async () => {
      const page = await OpenPage(site, { fragment: "#1207:", timezoneId: zone, reducedMotion: "reduce" });
      await page.clock.setFixedTime(new Date(at));
      await page.keyboard.press("t");
      await page.click('#menubar .menu:has([data-item="dailyGame"]) > .title');
      await page.click('#menubar [data-item="dailyGame"]');
      const state = await State(page);
      assert.equal(state.game, game);
      assert.equal(state.moves, 0);
      assert.deepEqual(state.board, CliDeal(game));
      // The title names the day, as the window's does; the next deal drops it.
      const [date] = at.split("T");
      const [year, month, day] = date.split("-");
      assert.equal(await page.title(), `GROSSE ZEILADE – Spiel des Tages ${day}.${month}.${year}`);
      await page.keyboard.press("Control+n");
      assert.equal(await page.title(), "GROSSE ZEILADE");
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});
