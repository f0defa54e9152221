// The solver in Chromium against the native zeilade-cli on games 1-200,
// side by side in one run: the same search (one thread, a budget in
// positions), so the answers must be equal and only the time may differ.
// ZEILADE_NATIVE_CLI names a release build of zeilade-cli.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { OpenPage, Start } from "../tests/harness.mjs";

const kPositions = Number(process.env.ZEILADE_POSITIONS ?? 1000000);
const kLast = Number(process.env.ZEILADE_LAST ?? 200);
const cli = process.env.ZEILADE_NATIVE_CLI ?? "build/release/src/cli/zeilade-cli";
const csv = `/tmp/zeilade-solver-bench-${process.pid}.csv`;

const begin = performance.now();
try {
  execFileSync(cli, ["solve", `1-${kLast}`, "--jobs", "1", "--knoten", String(kPositions), "--csv", csv], { stdio: "ignore" });
} catch (error) {
  if (error.status !== 1 && error.status !== 3) throw error;
}
const nativeMs = performance.now() - begin;
const native = readFileSync(csv, "utf8").trim().split("\n").slice(1).map((line) => line.split(","));

const site = await Start();
const page = await OpenPage(site);
const browser = await page.evaluate(async ([positions, last]) => {
  const factory = (await import("./zeilade_verdict.mjs")).default;
  const m = await factory({ locateFile: (name) => `./${name}` });
  const handle = m._zv_create();
  const answers = [];
  const start = performance.now();
  for (let n = 1; n <= last; n++) answers.push(JSON.parse(m.UTF8ToString(m._zv_solve_deal(handle, n, positions))));
  return { ms: performance.now() - start, answers };
}, [kPositions, kLast]);
await site.close();

const kNames = { solved: "geloest", unwinnable: "unloesbar", undecided: "offen" };
let equal = 0;
browser.answers.forEach((answer, i) => {
  const [game, outcome, moves, positions] = native[i];
  const same = Number(game) === i + 1 && outcome === kNames[answer.outcome] &&
    (answer.outcome !== "solved" || Number(moves) === answer.moves) && Number(positions) === answer.positions;
  if (same) equal++;
  else console.log(`game ${i + 1}: native ${native[i].join(",")}, browser ${JSON.stringify(answer)}`);
});
console.log(`games 1-${kLast}, ${kPositions} positions each: native ${nativeMs.toFixed(0)} ms (whole command), ` +
  `Chromium ${browser.ms.toFixed(0)} ms, ratio ${(browser.ms / nativeMs).toFixed(2)}; answers equal ${equal}/${kLast}`);
