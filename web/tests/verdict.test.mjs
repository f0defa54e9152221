// The verdict line in the browser against zeilade-cli solve with the same
// position budget for the first search, and the two commands that use it:
// L and Backspace.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { HaveCli, kCli, kSite, OpenPage, RecordMoves, Start, State } from "./harness.mjs";

const kFixtures = path.join(path.dirname(fileURLToPath(import.meta.url)), "fixtures");
// The verdict's budget per position, in positions (its time limit of two
// seconds is never reached by these positions).
const kBudget = "300000";

let site;
before(async () => { site = await Start(); });
after(async () => { await site?.close(); });

// zeilade-cli's answer for a game or a record file: its exit status and
// the moves of the solution it found.
function CliSolve(what, budget = kBudget) {
  let status = 0, output;
  try {
    output = execFileSync(kCli, ["solve", what, "--knoten", budget], { encoding: "utf8", env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" } });
  } catch (error) {
    status = error.status;
    output = error.stdout;
  }
  const moves = output.match(/gelöst in (\d+) (?:weiteren )?Zügen/);
  return { status, moves: moves ? Number(moves[1]) : null };
}

// What thinking on one thread decides for a deal the first search leaves
// open: the same search with a larger budget of positions.
const CliThought = (game) => CliSolve(`${game}-${game}`, "3000000").status;

async function Settled(page) {
  await page.waitForFunction(() => {
    const text = document.getElementById("verdict").textContent;
    return text !== "" && !text.startsWith("Prüfe");
  }, null, { timeout: 20000 });
  return page.textContent("#verdict");
}

const Link = (number, moves) => `#${number}:${moves.map(([a, b, c, d]) => `${a}.${b}-${c}.${d}`).join(",")}`;

const kSkip = (!HaveCli() && "zeilade-cli not built") ||
  (!existsSync(path.join(kSite, "zeilade_verdict.wasm")) && "the page was built without the solver");

describe("the verdict line", { skip: kSkip }, () => {
  test("the deal's verdict is zeilade-cli's answer with the same budget", async () => {
    const page = await OpenPage(site);
    for (const game of [1, 62, 154, 1207]) {
      await page.evaluate((n) => { location.hash = `${n}:`; }, game);
      await page.waitForFunction((n) => window.zeilade.state.game === n, game);
      const line = await Settled(page);
      const cli = CliSolve(String(game));
      if (cli.status === 0) assert.equal(line, `Lösbar – Lösung mit ${cli.moves} Zügen gefunden`, `game ${game}`);
      // Left open by the first search, the line thinks on as the window's.
      else if (cli.status === 3 && CliThought(game) === 0) assert.match(line, /^Lösbar – Lösung mit \d+ Zügen gefunden$/, `game ${game}`);
      else if (cli.status === 3) assert.equal(line, "Unentschieden", `game ${game}`);
      else assert.match(line, /^Nicht mehr lösbar/, `game ${game}`);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test("a lost position names its last winnable move; Backspace goes back there and L wins from it", async () => {
    const file = path.join(kFixtures, "lost_after_hints.zld");
    const moves = RecordMoves(readFileSync(file, "latin1"));
    const cliLost = CliSolve(file);
    assert.equal(cliLost.status, 1, "the fixture's last position is lost");
    const shorter = path.join(process.env.TMPDIR ?? "/tmp", `zeilade-web-${process.pid}-winnable.zld`);
    writeFileSync(shorter, ["Nr. 5", ...moves.slice(0, -1).map(([a, b, c, d]) => `${a}.${b} -> ${c}.${d}`)].join("\r\n"));
    const cliWinnable = CliSolve(shorter);
    assert.equal(cliWinnable.status, 0);

    const page = await OpenPage(site, { fragment: Link(5, moves), reducedMotion: "reduce" });
    assert.equal(await Settled(page), `Nicht mehr lösbar – zuletzt lösbar nach Zug ${moves.length - 1}`);
    await page.keyboard.press("Backspace");
    await page.waitForFunction((n) => window.zeilade.state.moves === n, moves.length - 1);
    assert.equal(await Settled(page), `Lösbar – Lösung mit ${cliWinnable.moves} Zügen gefunden`);

    // L plays the solution's next move; pressed again and again it wins.
    for (let left = cliWinnable.moves; left > 0; left--) {
      await page.keyboard.press("l");
      await page.waitForFunction((n) => window.zeilade.state.moves === n, moves.length - 1 + cliWinnable.moves - left + 1);
      await Settled(page);
    }
    const state = await State(page);
    assert.equal(state.finished, true);
    assert.equal(await page.textContent("#verdict"), "Gewonnen");
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test("a new position while a search runs ends that search's worker, and the fresh one answers", async () => {
    const page = await OpenPage(site, { reducedMotion: "reduce" });
    let workers = 0;
    page.on("worker", () => { workers++; });
    // Game 62's deal keeps a search busy for its whole budget.
    await page.evaluate(() => { location.hash = "62:"; });
    await page.waitForFunction(() => document.getElementById("verdict").textContent.startsWith("Prüfe"));
    await page.keyboard.press("t");
    const line = await Settled(page);
    assert.ok(workers >= 1, "a fresh worker was started");
    assert.equal((await State(page)).moves, 1);
    assert.notEqual(line, "");
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  for (const { locale, thinking, winnable } of [
    { locale: "de-DE", thinking: "Prüfe weiter …", winnable: /^Lösbar – Lösung mit \d+ Zügen gefunden$/ },
    { locale: "en-GB", thinking: "Still checking …", winnable: /^Winnable – solution with \d+ moves found$/ },
  ]) {
    test(`${locale}: a deal the first search leaves open reads "${thinking}" while it is thought about, then its answer`, async () => {
      // Game 62's deal: undecided within the first budget, solved in the
      // first round after it (see the deals' test above).
      assert.equal(CliSolve("62").status, 3);
      assert.equal(CliThought(62), 0);
      const page = await OpenPage(site, { locale, reducedMotion: "reduce" });
      await page.evaluate(() => { location.hash = "62:"; });
      await page.waitForFunction((text) => document.getElementById("verdict").textContent === text, thinking, { timeout: 20000 });
      // The board's own play goes on meanwhile: its worker is another.
      await page.keyboard.press("t");
      await page.waitForFunction(() => window.zeilade.state.moves === 1);
      await page.keyboard.press("z");
      await page.waitForFunction(() => window.zeilade.state.moves === 0);
      await page.waitForFunction((text) => document.getElementById("verdict").textContent === text, thinking, { timeout: 20000 });
      await page.waitForFunction((text) => document.getElementById("verdict").textContent !== text, thinking, { timeout: 30000 });
      assert.match(await page.textContent("#verdict"), winnable);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});
