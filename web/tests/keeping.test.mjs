// What the page keeps and reads: the session across a reload, the link,
// the offline start, the record files and the language.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { Board, ClickCell, CliDeal, CliSolution, HaveCli, OpenPage, Ready, Start, State } from "./harness.mjs";

let site;
before(async () => { site = await Start(); });
after(async () => { await site?.close(); });

const Menu = async (page, menu, item) => {
  await page.click(`#menubar .menu:has([data-item="${item}"]) > .title`);
  await page.click(`#menubar [data-item="${item}"]`);
  void menu;
};

describe("the session", () => {
  test("a reload resumes the position, and the moves taken back stay for V", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    for (const key of ["t", "t", "t", "t", "z"]) await page.keyboard.press(key);
    const before = await State(page);
    await page.evaluate(() => { location.hash = ""; });
    await page.reload();
    await Ready(page);
    assert.deepEqual(await State(page), before);
    await page.keyboard.press("v");
    assert.equal((await State(page)).moves, 4);
    await page.context().close();
  });

  test("the keyboard's cursor comes back where it stood after a reload", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    for (const key of ["ArrowRight", "ArrowRight", "ArrowDown"]) await page.keyboard.press(key);
    const cursor = await page.evaluate(() => window.zeilade.state.cursor);
    assert.notEqual(cursor, null);
    await page.reload();
    await Ready(page);
    assert.deepEqual(await page.evaluate(() => window.zeilade.state.cursor), cursor);
    await page.context().close();
  });

  test("a kept session the game cannot use gives the link's deal, and the page plays on", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    const fresh = await State(page);
    await page.keyboard.press("t");
    const kept = await page.evaluate(() => localStorage.getItem("zeilade.session"));
    // The hint's move turned round: from the deal's gap, which the rule refuses.
    const moveLine = kept.split("\n").find((line) => /^\d+\.\d+ \d+\.\d+$/.test(line));
    const refusedMove = kept.replace(moveLine, moveLine.split(" ").reverse().join(" "));
    const cases = {
      "a move the rule refuses": refusedMove,
      "an older page's record lines": "1 0 1207 0 0\nGROSSE ZEILADE Spiel-Nr: 1207\n",
      "no snapshot at all": "\u0000<script>",
    };
    await page.context().close();
    for (const [name, text] of Object.entries(cases)) {
      // Kept before the page's first script runs, as a closed tab leaves it.
      const context = await site.browser.newContext({ viewport: { width: 1000, height: 760 }, locale: "de-DE", reducedMotion: "reduce" });
      await context.addInitScript((value) => localStorage.setItem("zeilade.session", value), text);
      const opened = await context.newPage();
      const errors = [];
      opened.on("pageerror", (error) => errors.push(error));
      await opened.goto(site.url + "#1207:");
      await Ready(opened);
      assert.deepEqual(await State(opened), fresh, name);
      await opened.keyboard.press("t");
      assert.equal((await State(opened)).moves, 1, name);
      assert.deepEqual(errors, [], name);
      await context.close();
    }
  });

  test("a link with the game number and the moves opens that position in another browser", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    for (const key of ["t", "t", "t", "t", "t", "z"]) await page.keyboard.press(key);
    const link = await page.evaluate(() => location.hash);
    assert.match(link, /^#1207:(\d+\.\d-\d+\.\d,){3}\d+\.\d-\d+\.\d$/);
    const other = await OpenPage(site, { fragment: link });
    const there = await State(other), here = await State(page);
    assert.deepEqual(there.board, here.board);
    assert.equal(there.moves, 4);
    await page.context().close();
    await other.context().close();
  });

  test("a bad link is told like a bad file and deals nothing of it, also on opening the page", async () => {
    const links = [
      ["1207:2.1-15.3", /^Zeile 2 \("2\.1 -> 15\.3"\): Das Feld 15\.3 liegt nicht auf dem Spielbrett \(Spalte 1 bis 14, Reihe 1 bis 8\)\.$/],
      ["%E0%A4%A", /^''%E0%A4%A'' ist kein gültiger Integer-Wert\.$/],
      ["1207:3.2-1.5,4.1-1.x", /^''x'' ist kein gültiger Integer-Wert\.$/],
    ];
    const page = await OpenPage(site, { fragment: "#1207:" });
    const before = await State(page);
    for (const [link, message] of links) {
      await page.evaluate((l) => { location.hash = l; }, link);
      await page.waitForSelector("#message[open]");
      assert.match(await page.textContent("#messageText"), message, link);
      await page.click("#message button");
      assert.deepEqual((await State(page)).board, before.board, link);
    }
    // The message is in the page's language.
    await Menu(page, "optionsMenu", "english");
    await page.evaluate(() => { location.hash = "1207:3.2-1.5,4.1-1.y"; });
    await page.waitForSelector("#message[open]");
    assert.equal(await page.textContent("#messageText"), "''y'' is not a valid whole number.");
    await page.click("#message button");
    await Menu(page, "optionsMenu", "german");
    // Opened with a bad link, the page still starts, with a game of its own.
    const fresh = await OpenPage(site, { fragment: "#%E0%A4%A" });
    await fresh.waitForSelector("#message[open]");
    assert.deepEqual(fresh.errors, []);
    await page.context().close();
    await fresh.context().close();
  });

  test("after one visit the page starts and plays with the network off", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.context().setOffline(true);
    await page.reload();
    await Ready(page);
    assert.equal((await State(page)).game, 1207);
    await page.keyboard.press("t");
    assert.equal((await State(page)).moves, 1);
    // A new game, still offline, with its address's fragment changed.
    await page.goto(page.url().replace(/#.*/, "#62:"));
    await page.waitForFunction(() => window.zeilade.state.game === 62);
    await page.context().close();
  });
});

describe("record files", { skip: !HaveCli() && "zeilade-cli not built" }, () => {
  test("Speichern downloads NR00<n>.ZLD and Oeffnen reads it back for V to replay", async () => {
    const page = await OpenPage(site, { fragment: "#62:", reducedMotion: "reduce" });
    for (const key of ["t", "t", "t"]) await page.keyboard.press(key);
    const [download] = await Promise.all([page.waitForEvent("download"), Menu(page, "gameMenu", "saveRecord")]);
    assert.equal(download.suggestedFilename(), "NR0062.ZLD");
    const text = await (await download.createReadStream()).toArray().then((c) => Buffer.concat(c).toString());
    assert.match(text, /^Nr\. 62\r\n(\d+\.\d -> \d+\.\d\r\n){3}$/);
    const played = await State(page);

    await page.keyboard.press("z");
    await page.evaluate(() => { location.hash = "5:"; });
    await page.waitForFunction(() => window.zeilade.state.game === 5);
    await page.setInputFiles("#openFile", { name: "NR0062.ZLD", mimeType: "application/octet-stream", buffer: Buffer.from(text) });
    await page.waitForFunction(() => window.zeilade.state.game === 62);
    assert.deepEqual(await Board(page), CliDeal(62));
    for (const key of ["v", "v", "v"]) await page.keyboard.press(key);
    assert.deepEqual((await State(page)).board, played.board);
    await page.context().close();
  });

  test("a hostile record is refused with the German message and changes nothing", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    await page.keyboard.press("t");
    const before = await State(page);
    const solution = CliSolution(1207).map(([a, b, c, d]) => `${a}.${b} -> ${c}.${d}`);
    const files = [
      ["kein Kopf", "Spiel 1207\r\n3.2 -> 1.5\r\n",
        /^Die Datei "kein Kopf" ist keine Spielaufzeichnung: die erste Zeile beginnt nicht mit "Nr\. "\.$/],
      // The name is quoted as the window quotes it: a mark that would turn
      // the line around is escaped.
      ["\u202eDLZ.2601RN", "Spiel 1207\r\n",
        /^Die Datei "\\u202EDLZ\.2601RN" ist keine Spielaufzeichnung: die erste Zeile beginnt nicht mit "Nr\. "\.$/],
      ["Spielnummer", "Nr. 70000\r\n", /^Zeile 1 \("Nr\. 70000"\): Die Spielnummer 70000 liegt nicht zwischen 0 und 65535\.$/],
      ["keine Zahl", "Nr. 12a\r\n", /^''12a'' ist kein gültiger Integer-Wert\.$/],
      ["Steuerzeichen", "Nr. 1207\r\n3.2 -> 1.\x1b[31m5\r\n", /^''\\x1B\[31m5'' ist kein gültiger Integer-Wert\.$/],
      ["neben dem Brett", "Nr. 1207\r\n3.2 -> 1.9\r\n", /^Zeile 2 \("3\.2 -> 1\.9"\): Das Feld 1\.9 liegt nicht auf dem Spielbrett \(Spalte 1 bis 14, Reihe 1 bis 8\)\.$/],
      ["zu viele", ["Nr. 1207", ...Array(501).fill("2.1 -> 3.1")].join("\r\n"),
        /^Zeile 502: Eine Aufzeichnung fasst höchstens 500 Züge\.$/],
      ["riesig", `Nr. 1207\r\n${"1".repeat(2 << 20)}`, /^Die Datei "riesig" kann nicht gelesen werden\. Sie ist größer als 1 MiB und damit zu groß\.$/],
    ];
    for (const [name, text, message] of files) {
      await page.setInputFiles("#openFile", { name, mimeType: "application/octet-stream", buffer: Buffer.from(text, "latin1") });
      await page.waitForSelector("#message[open]");
      assert.match(await page.textContent("#messageText"), message, name);
      await page.click("#message button");
      assert.deepEqual(await State(page), before, name);
    }
    // The same parser takes a good record with UTF-16 text.
    const good = "\ufeff" + ["Nr. 1207", ...solution.slice(0, 2)].join("\r\n");
    await page.setInputFiles("#openFile", { name: "gut", mimeType: "application/octet-stream", buffer: Buffer.from(good, "utf16le") });
    await page.waitForFunction(() => window.zeilade.state.moves === 0 && window.zeilade.state.lastMove === 2);
    await page.context().close();
  });
});

describe("languages", () => {
  test("English by the browser's language or by choice, and back to German, kept across a reload", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", locale: "en-GB" });
    const texts = () => page.evaluate(() => ({
      menu: [...document.querySelectorAll("#menubar > .menu > .title")].map((e) => e.textContent),
      caption: document.getElementById("caption").textContent.trim(),
      cell: document.querySelector('[data-col="2"][data-row="1"]').getAttribute("aria-label"),
      lang: document.documentElement.lang,
    }));
    const english = await texts();
    assert.deepEqual(english.menu, ["Game", "Help", "Options"]);
    assert.equal(english.caption, "Game No. 1207");
    assert.match(english.cell, /^Row 1, place 1: /);
    await Menu(page, "optionsMenu", "german");
    const german = await texts();
    assert.deepEqual(german.menu, ["Spiel", "Hilfe", "Optionen"]);
    assert.equal(german.caption, "Spiel-Nr. 1207");
    assert.match(german.cell, /^Reihe 1, Platz 1: /);
    assert.equal(german.lang, "de");
    await page.reload();
    await Ready(page);
    assert.deepEqual(await texts(), german);
    await Menu(page, "optionsMenu", "english");
    assert.deepEqual(await texts(), english);
    await page.context().close();
  });
});

describe("the four-colour pack", () => {
  test("clubs turn green and diamonds blue on the canvas, kept across a reload, and back", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", deviceScaleFactor: 1 });
    // Pixels near the pack's club green and diamond blue over the canvas.
    const count = () => page.evaluate(() => {
      const canvas = document.getElementById("board");
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      const near = (i, r, g, b) => Math.abs(data[i] - r) + Math.abs(data[i + 1] - g) + Math.abs(data[i + 2] - b) < 30;
      let green = 0, blue = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (near(i, 0, 158, 115)) green++;
        // The rank letters are of the same blue: the diamonds show as more.
        if (near(i, 0, 0, 255)) blue++;
      }
      return { green, blue };
    });
    const usual = await count();
    assert.equal(usual.green, 0);
    await Menu(page, "optionsMenu", "fourColourPack");
    const four = await count();
    assert.ok(four.green > 1000, `club green pixels: ${four.green}`);
    assert.ok(four.blue > usual.blue + 1000, `more blue: ${usual.blue} -> ${four.blue}`);
    await page.reload();
    await Ready(page);
    assert.deepEqual(await count(), four);
    await Menu(page, "optionsMenu", "fourColourPack");
    assert.deepEqual(await count(), usual);
    await page.context().close();
  });
});

describe("the statistics", { skip: !HaveCli() && "zeilade-cli not built" }, () => {
  const Totals = async (page) => {
    await Menu(page, "gameMenu", "statistics");
    await page.waitForSelector("#statistics[open]");
    const totals = await page.$$eval("[data-total]", (cells) =>
      Object.fromEntries(cells.map((cell) => [cell.dataset.total, cell.textContent])));
    await page.click("#statistics button");
    return totals;
  };

  test("a won game is counted after a reload, and a game left for another ends the streak", async () => {
    const solution = CliSolution(1207);
    // All but the last move from a link, the last one by clicks: the win.
    const link = solution.slice(0, -1).map(([fc, fr, tc, tr]) => `${fc}.${fr}-${tc}.${tr}`).join(",");
    const page = await OpenPage(site, { fragment: `#1207:${link}`, reducedMotion: "reduce" });
    const [fc, fr, tc, tr] = solution.at(-1);
    await ClickCell(page, fc, fr);
    await ClickCell(page, tc, tr);
    await page.waitForSelector("#message[open]");
    assert.equal(await page.textContent("#messageText"), " FERTIG! ");
    await page.click("#message button");
    const moves = String(solution.length);
    const won = {
      played: "1", won: "1", winShare: "100,0 %", currentStreak: "1", longestStreak: "1",
      wonUnaided: "1", fewestUnaided: moves, dayStreak: "0", longestDayStreak: "0",
    };
    assert.deepEqual(await Totals(page), { ...won, meanMoves: `${moves},0`, fewestMoves: moves });

    await page.evaluate(() => { location.hash = ""; });
    await page.reload();
    await Ready(page);
    assert.deepEqual(await Totals(page), { ...won, meanMoves: `${moves},0`, fewestMoves: moves });

    // A new deal left untouched counts for nothing; one with a move in it
    // counts as played and not won once the next game is dealt.
    await Menu(page, "gameMenu", "newGame");
    await Menu(page, "gameMenu", "newGame");
    await page.keyboard.press("t");
    await Menu(page, "gameMenu", "newGame");
    assert.deepEqual(await Totals(page), {
      ...won, played: "2", winShare: "50,0 %", currentStreak: "0",
      meanMoves: `${moves},0`, fewestMoves: moves,
    });
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test("rows kept before help was told apart count as helped; the day's games make a streak", async () => {
    const page = await OpenPage(site, { reducedMotion: "reduce" });
    // An old row (no help, no day) and two won day's games, yesterday's and
    // today's, as the core writes them (source 3: the day; help 0: none).
    await page.evaluate(async () => {
      const now = new Date();
      const today = Math.round(
        (Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) - Date.UTC(2000, 0, 1)) / 86400000);
      const base = { startedAt: 1, endedAt: 2, result: 0, hints: 0, undos: 0, solutionMoves: 0, record: "" };
      const rows = [
        { ...base, number: 5, source: 0, moves: 40 },
        { ...base, number: 6, source: 3, moves: 90, help: 0, day: today - 1 },
        { ...base, number: 7, source: 3, moves: 80, help: 1, day: today },
      ];
      await new Promise((resolve, reject) => {
        const open = indexedDB.open("zeilade", 1);
        open.onupgradeneeded = () => open.result.createObjectStore("games", { autoIncrement: true });
        open.onsuccess = () => {
          const tx = open.result.transaction("games", "readwrite");
          for (const row of rows) tx.objectStore("games").add(row);
          tx.oncomplete = () => { open.result.close(); resolve(); };
          tx.onerror = () => reject(tx.error);
        };
        open.onerror = () => reject(open.error);
      });
    });
    await page.reload();
    await Ready(page);
    const totals = await Totals(page);
    assert.deepEqual(
      [totals.won, totals.wonUnaided, totals.fewestUnaided, totals.dayStreak, totals.longestDayStreak],
      ["3", "1", "90", "2", "2"]);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe("Beim Start weiterspielen", () => {
  const Menu = async (page, item) => {
    await page.click(`#menubar .menu:has([data-item="${item}"]) > .title`);
    await page.click(`#menubar [data-item="${item}"]`);
  };
  const Checked = (page) => page.getAttribute('#menubar [data-item="resumeAtStart"]', "aria-checked");
  const LastGames = async (page) => {
    await Menu(page, "statistics");
    await page.waitForSelector("#statistics[open]");
    const rows = await page.$$eval("#lastGames tbody tr", (lines) =>
      lines.map((line) => [...line.cells].slice(0, 4).map((cell) => cell.textContent)));
    await page.click("#statistics form button");
    return rows;
  };

  test("on at first: a reload resumes and counts nothing yet", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    assert.equal(await Checked(page), "true");
    for (const key of ["t", "t", "t"]) await page.keyboard.press(key);
    const before = await State(page);
    await page.reload();
    await Ready(page);
    assert.deepEqual(await State(page), before);
    assert.deepEqual(await LastGames(page), []);
    await page.context().close();
  });

  test("off: a reload leaves the game as abandoned and deals the clock's game; a link still opens", async () => {
    const page = await OpenPage(site, { fragment: "#1207:", reducedMotion: "reduce" });
    for (const key of ["t", "t", "t"]) await page.keyboard.press(key);
    await Menu(page, "resumeAtStart");
    assert.equal(await Checked(page), "false");
    await page.reload();
    await Ready(page);
    assert.equal(await Checked(page), "false");
    const fresh = await State(page);
    assert.equal(fresh.moves, 0);
    assert.match(fresh.caption, /^ {21}Spiel-Nr\. \d+$/);
    // A link opens as a record would: its source is the file.
    assert.deepEqual(await LastGames(page), [["1207", "Datei", "aufgegeben", "3"]]);
    // A link to another game is no fresh start: it opens as ever.
    const linked = await page.context().newPage();
    await linked.goto(`${site.url}#1208:`);
    await Ready(linked);
    assert.equal((await State(linked)).game, 1208);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
