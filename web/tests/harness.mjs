// What the browser tests share: the built page served on a free loopback
// port, Debian's chromium driven by playwright-core, and zeilade-cli for the
// answers the page must agree with.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { Serve } from "../tools/serve.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const kRoot = path.resolve(here, "../..");
export const kSite = process.env.ZEILADE_WEB_DIR ?? path.join(kRoot, "build/web");
export const kCli = process.env.ZEILADE_CLI ?? path.join(kRoot, "build/test/src/cli/zeilade-cli");

export async function Start() {
  if (!existsSync(path.join(kSite, "index.html"))) throw new Error(`no page built in ${kSite}`);
  const server = await Serve(kSite);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A page of a fresh context (its own storage), opened and ready.
export async function OpenPage(site, { fragment = "", ...options } = {}) {
  const context = await site.browser.newContext({ viewport: { width: 1000, height: 760 }, locale: "de-DE", ...options });
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error));
  await page.goto(site.url + fragment);
  await Ready(page);
  return page;
}

export async function Ready(page) {
  await page.waitForSelector("body[data-ready]", { timeout: 15000 });
}

// The board as the page's grid names it, and as the core holds it.
export async function Board(page) {
  return page.evaluate(() => window.zeilade.state.board);
}

export async function State(page) {
  return page.evaluate(() => {
    const s = window.zeilade.state;
    return { game: s.game, board: s.board, moves: s.moves, progress: s.progress, finished: s.finished,
      caption: document.getElementById("caption").textContent };
  });
}

// The screen point of a cell's card picture on the canvas.
export async function CellPoint(page, col, row) {
  return page.evaluate(([c, r]) => {
    const cell = document.querySelector(`[role=gridcell][data-col="${c}"][data-row="${r}"]`);
    const box = cell.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, [col, row]);
}

export async function ClickCell(page, col, row) {
  const p = await CellPoint(page, col, row);
  await page.mouse.click(p.x, p.y);
}

export function Cli(...args) {
  return execFileSync(kCli, args, { encoding: "utf8", env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" } });
}

export function HaveCli() {
  return existsSync(kCli);
}

// `zeilade-cli deal N` as the page's board order: column by column.
export function CliDeal(number) {
  const rows = Cli("deal", String(number)).trim().split("\n").map((line) => line.trim().split(/\s+/));
  const board = [];
  for (let col = 0; col < 14; col++) for (let row = 0; row < 8; row++) board.push(parseInt(rows[row][col], 16));
  return board;
}

// The moves of a record file: [[fromCol, fromRow, toCol, toRow], ...].
export function RecordMoves(text) {
  return text.split(/\r?\n/).slice(1).filter((l) => l.includes("->")).map((line) => {
    const [from, to] = line.split("->").map((s) => s.trim().split(".").map(Number));
    return [from[0], from[1], to[0], to[1]];
  });
}

// A solution of game `number` from its deal, found by zeilade-cli with a
// position budget (so the same on every machine), as moves.
export function CliSolution(number, budget = 200000) {
  const file = path.join(process.env.TMPDIR ?? "/tmp", `zeilade-web-${process.pid}-${number}.zld`);
  Cli("solve", String(number), "--knoten", String(budget), "--out", file);
  return RecordMoves(execFileSync("cat", [file], { encoding: "utf8" }));
}

// The board after the moves, from a board in the page's order.
export function Apply(board, moves) {
  const next = [...board];
  for (const [fc, fr, tc, tr] of moves) {
    next[(tc - 1) * 8 + tr - 1] = next[(fc - 1) * 8 + fr - 1];
    next[(fc - 1) * 8 + fr - 1] = 0;
  }
  return next;
}
