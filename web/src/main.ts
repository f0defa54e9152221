// The page: loads the core and the pictures, shows the board and the menus,
// turns pointer, keys and menu items into the core's commands and shows what
// they changed. Nothing here decides a move.
import { BoardCanvas, BoardHeight, BoardWidth, ColX, LoadPictures, PictureHeight, PictureWidth, RowY } from "./board.js";
import { Command, Core, type CommandCode, type GameState } from "./core.js";
import { GameRows, type GameRow } from "./statistics.js";
import { ForgetSession, LoadSession, LoadSettings, SaveSession, SaveSettings, type Settings } from "./storage.js";
import { Texts } from "./texts.js";
import { VerdictLine } from "./verdict_line.js";

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// The address's fragment as text; one that is no valid percent-encoding is
// taken as it stands, and the core's parser refuses it like any bad link.
function Fragment(): string {
  const raw = location.hash.slice(1);
  try {
    return decodeURIComponent(raw);
  } catch {
    return raw;
  }
}

class Page {
  private state!: GameState;
  private readonly texts = new Texts();
  private readonly settings: Settings = LoadSettings();
  private readonly cells: HTMLElement[] = [];
  private readonly rows = new GameRows();
  private board!: BoardCanvas;
  private verdict!: VerdictLine;
  private double = false;
  private pointer: { col: number; row: number; x: number; y: number; id: number; dragging: boolean } | null = null;

  constructor(private readonly core: Core) {}

  // Everything the first board needs is asked for at once by Main.
  start(english: Record<string, Record<string, string>>, pictures: Awaited<ReturnType<typeof LoadPictures>>, double: boolean): void {
    this.texts.setEnglish(english);
    this.texts.useCatalogue(this.core);
    this.texts.language = this.settings.language ?? (navigator.language.toLowerCase().startsWith("en") ? "en" : "de");
    this.double = double;
    this.board = new BoardCanvas($("board"), $("flyer"), pictures, () => {
      this.core.setFlightRunning(false);
    });
    this.board.fourColours = this.settings.fourColours;
    $("caption").addEventListener("click", () => { $("rules").hidden = true; });
    this.wireRules();
    this.verdict = new VerdictLine($("verdict"), this.texts, {
      snapshot: () => this.core.snapshot(),
      playSolutionMove: ([fc, fr, tc, tr]) => {
        $("rules").hidden = true;
        this.core.playSolutionMove(fc, fr, tc, tr);
        this.refresh();
      },
      takeBackTo: (cursor) => {
        $("rules").hidden = true;
        this.core.takeBackTo(cursor);
        this.refresh();
      },
      refused: () => Beep(),
    });
    this.buildGrid();
    this.openFirstGame();
    this.wireMenus();
    this.wirePointer();
    this.wireKeys();
    addEventListener("resize", () => this.fit());
    // The lines below the board come and go (the verdict, moves and time):
    // the board fits the stage they leave.
    new ResizeObserver(() => this.fit()).observe($("stage"));
    // Out of sight, as a minimised window, the time played stands still.
    document.addEventListener("visibilitychange", () => this.core.setHidden(document.hidden));
    if (document.hidden) this.core.setHidden(true);
    // The time played is read twice a second, as the window's line does.
    setInterval(() => this.showMovesAndTime(), 500);
    this.wireStatistics();
    addEventListener("hashchange", () => this.openHash());
    this.fit();
    this.retranslate();
    this.refresh();
    document.body.dataset["ready"] = "1";
    performance.mark("first-board");
  }

  // A link's position first, else the session kept from the last visit,
  // else the game of the clock's time. A reload carries the link of the
  // game it showed, which is no link to another game. With "Beim Start
  // weiterspielen" off the kept game is left, as the window leaves it when
  // it closes without keeping it, and the clock's game is dealt.
  private openFirstGame(): void {
    const session = LoadSession();
    const resumed = session !== null && this.core.resume(session);
    const hash = Fragment();
    if (resumed && !this.settings.resumeAtStart && (!hash || this.core.link() === hash)) {
      this.core.quit();
      this.core.start(0);
    } else if (hash && (!resumed || this.core.link() !== hash)) {
      const answer = this.core.openLink(hash);
      if ("error" in answer) {
        if (!resumed) this.core.start(0);
        this.state = this.core.state();
        queueMicrotask(() => this.message(this.texts.recordFault(hash)));
      }
    } else if (!resumed) {
      this.core.start(0);
    }
  }

  private openHash(): void {
    const hash = Fragment();
    if (!hash || hash === this.core.link()) return;
    const answer = this.core.openLink(hash);
    if ("error" in answer) this.message(this.texts.recordFault(hash));
    this.refresh();
  }

  // --- what the core changed ---

  private refresh(): void {
    this.state = this.core.state();
    void this.rows.add(this.core.takeRows());
    this.board.show(this.state);
    this.core.setFlightRunning(this.board.flightRunning());
    $("caption").textContent = this.texts.caption(this.state.caption);
    document.title = this.state.title.trim();
    this.labelCells();
    for (const event of this.state.events) {
      if (event === "solverClosing") this.beepAndTell(this.texts.solverClosing(this.state.closing));
      if (event === "noMove") this.beepAndTell(this.texts.tr("texts", "Sorry - nichts geht mehr"));
      if (event === "finished") this.beepAndTell(this.texts.tr("texts", " FERTIG! "));
      if (event === "nothingFits" || event === "refused") Beep();
      if (event === "refused") this.verdict.noteRefusedMove();
    }
    this.showMovesAndTime();
    const closed = this.state.closed;
    $("boardwrap").style.visibility = closed ? "hidden" : "";
    if (closed) {
      // Closed by "Beenden": nothing to resume, no link to a game.
      $("caption").textContent = "";
      ForgetSession();
      if (location.hash) history.replaceState(null, "", location.pathname + location.search);
    } else {
      SaveSession(this.core.snapshot());
      const link = `#${this.core.link()}`;
      if (location.hash !== link) history.replaceState(null, "", link);
    }
    this.verdict.positionChanged(this.core.snapshot(), this.settings.showVerdict && !closed);
  }

  // The line below the board beside the verdict: moves and time played,
  // each shown when its option is on.
  private showMovesAndTime(): void {
    const line = $("movesAndTime");
    const shown = (this.settings.showMoves || this.settings.showPlayTime) && this.state !== undefined && !this.state.closed;
    line.hidden = !shown;
    if (!shown) return;
    const text = this.texts.movesAndTime(
      this.settings.showMoves ? this.state.moves : null,
      this.settings.showPlayTime ? this.core.secondsPlayed() : null,
    );
    if (line.textContent !== text) line.textContent = text;
  }

  private give(command: CommandCode): void {
    $("rules").hidden = true;
    this.core.command(command);
    this.refresh();
  }

  // --- the grid of named cells over the canvas ---

  private buildGrid(): void {
    const grid = $("grid");
    for (let row = 1; row <= 8; row++) {
      const line = document.createElement("div");
      line.setAttribute("role", "row");
      line.setAttribute("aria-rowindex", String(row));
      for (let col = 1; col <= 14; col++) {
        const cell = document.createElement("div");
        cell.setAttribute("role", "gridcell");
        cell.setAttribute("aria-colindex", String(col));
        cell.tabIndex = -1;
        cell.dataset["col"] = String(col);
        cell.dataset["row"] = String(row);
        line.append(cell);
        this.cells[(col - 1) * 8 + row - 1] = cell;
      }
      grid.append(line);
    }
  }

  private placeCells(scale: number): void {
    for (let col = 1; col <= 14; col++) {
      for (let row = 1; row <= 8; row++) {
        const style = this.cells[(col - 1) * 8 + row - 1]!.style;
        style.left = `${ColX(col) * scale}px`;
        style.top = `${RowY(row) * scale}px`;
        style.width = `${PictureWidth * scale}px`;
        style.height = `${PictureHeight * scale}px`;
      }
    }
  }

  private labelCells(): void {
    const marks = new Map<number, "chosen" | "fits">();
    for (const f of this.state.frames) marks.set((f.cell[0] - 1) * 8 + f.cell[1] - 1, f.chosen ? "chosen" : "fits");
    this.cells.forEach((cell, index) => {
      const col = Math.floor(index / 8) + 1, row = (index % 8) + 1;
      cell.setAttribute("aria-label", this.texts.cellName(col, row, this.state.board[index]!, marks.get(index) ?? "none"));
      cell.setAttribute("aria-selected", String(marks.get(index) === "chosen"));
    });
    const cursor = this.state.cursor;
    if (cursor) {
      const cell = this.cells[(cursor[0] - 1) * 8 + cursor[1] - 1]!;
      if (document.activeElement !== cell && !document.querySelector("dialog[open]")) cell.focus({ preventScroll: true });
    }
  }

  // --- size ---

  private fit(): void {
    const stage = $("stage");
    const scale = Math.min(stage.clientWidth / BoardWidth, stage.clientHeight / BoardHeight);
    const ratio = devicePixelRatio || 1;
    this.board.resize(scale, ratio);
    this.placeCells(scale);
    const wrap = $("boardwrap");
    wrap.style.width = `${BoardWidth * scale}px`;
    wrap.style.height = `${BoardHeight * scale}px`;
    const double = ratio * scale > 1;
    if (double !== this.double) {
      this.double = double;
      void LoadPictures("./", double).then((p) => this.board.setPictures(p));
    }
  }

  // --- pointer: click or tap a gap and a card, drag a card, right click ---

  private picturePoint(e: PointerEvent | MouseEvent): { x: number; y: number } {
    const rect = $("board").getBoundingClientRect();
    const scale = this.board.cssScale;
    return { x: (e.clientX - rect.left) / scale, y: (e.clientY - rect.top) / scale };
  }

  private wirePointer(): void {
    const wrap = $("boardwrap");
    wrap.addEventListener("contextmenu", (e) => e.preventDefault());
    wrap.addEventListener("pointerdown", (e) => {
      if ($("rules").hidden === false) return;
      const p = this.picturePoint(e);
      if (e.button === 2) {
        this.core.rightPress();
        this.refresh();
        return;
      }
      if (e.button !== 0) return;
      const cell = this.core.cellAt(p.x, p.y);
      if (!cell) return;
      e.preventDefault();
      wrap.setPointerCapture(e.pointerId);
      this.pointer = { ...cell, ...p, id: e.pointerId, dragging: false };
    });
    wrap.addEventListener("pointermove", (e) => {
      const start = this.pointer;
      if (!start || start.id !== e.pointerId) return;
      const p = this.picturePoint(e);
      if (!start.dragging && Math.hypot(p.x - start.x, p.y - start.y) > 8) {
        start.dragging = this.state.board[(start.col - 1) * 8 + start.row - 1] !== 0;
      }
      if (start.dragging) this.board.drag({ col: start.col, row: start.row, ...p });
    });
    const end = (e: PointerEvent, cancelled: boolean) => {
      const start = this.pointer;
      if (!start || start.id !== e.pointerId) return;
      this.pointer = null;
      this.board.drag(null);
      if (cancelled) return;
      const p = this.picturePoint(e);
      const cell = this.core.cellAt(p.x, p.y);
      if (start.dragging) {
        if (cell && (cell.col !== start.col || cell.row !== start.row)) this.core.drag(start, cell);
      } else {
        this.core.click(start.col, start.row);
      }
      this.refresh();
    };
    wrap.addEventListener("pointerup", (e) => end(e, false));
    wrap.addEventListener("pointercancel", (e) => end(e, true));
  }

  // --- keys ---

  private wireKeys(): void {
    const keys: Record<string, () => void> = {
      t: () => this.give(Command.Hint),
      z: () => this.give(Command.Undo),
      v: () => this.give(Command.Redo),
      f: () => this.give(Command.Fill),
      l: () => this.verdict.solutionMove(),
      Backspace: () => this.verdict.backToWinnable(),
      ArrowLeft: () => this.give(Command.CursorLeft),
      ArrowRight: () => this.give(Command.CursorRight),
      ArrowUp: () => this.give(Command.CursorUp),
      ArrowDown: () => this.give(Command.CursorDown),
      Home: () => this.give(Command.RowStart),
      End: () => this.give(Command.RowEnd),
      PageUp: () => this.give(Command.ColumnTop),
      PageDown: () => this.give(Command.ColumnBottom),
      Enter: () => this.give(Command.Choose),
      " ": () => this.give(Command.Choose),
    };
    document.addEventListener("keydown", (e) => {
      if (document.querySelector("dialog[open]")) return;
      // Strg+N deals a new game, as "Neues Spiel" does; a browser that keeps
      // the key for a new window (outside an installed app) never sends it,
      // so the touch bar has the entry too.
      if (e.ctrlKey && !e.altKey && !e.metaKey && !e.shiftKey && e.key.toLowerCase() === "n") {
        e.preventDefault();
        this.closeMenus();
        this.give(Command.NewGame);
        return;
      }
      // Strg+X ends the game, as "Beenden" does.
      if (e.ctrlKey && !e.altKey && !e.metaKey && !e.shiftKey && e.key.toLowerCase() === "x") {
        e.preventDefault();
        this.closeMenus();
        this.quit();
        return;
      }
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      if (e.target instanceof HTMLButtonElement && (e.key === "Enter" || e.key === " ")) return;
      const action = keys[e.key.length === 1 ? e.key.toLowerCase() : e.key];
      if (!action) return;
      e.preventDefault();
      this.closeMenus();
      action();
    });
  }

  // --- menus ---

  private closeMenus(): void {
    for (const menu of document.querySelectorAll<HTMLElement>(".menu")) {
      menu.classList.remove("open");
      menu.querySelector<HTMLElement>(".items")!.hidden = true;
    }
  }

  private wireMenus(): void {
    for (const menu of document.querySelectorAll<HTMLElement>(".menu")) {
      menu.querySelector(".title")!.addEventListener("click", (e) => {
        e.stopPropagation();
        const items = menu.querySelector<HTMLElement>(".items")!;
        const opening = items.hidden;
        this.closeMenus();
        items.hidden = !opening;
        menu.classList.toggle("open", opening);
      });
    }
    document.addEventListener("click", () => this.closeMenus());
    const items: Record<string, () => void> = {
      undoMove: () => this.give(Command.Undo),
      barUndo: () => this.give(Command.BarUndo),
      redo: () => this.give(Command.Redo),
      hint: () => this.give(Command.Hint),
      restartGame: () => this.give(Command.Restart),
      newGame: () => this.give(Command.NewGame),
      openRecord: () => $<HTMLInputElement>("openFile").click(),
      saveRecord: () => this.saveRecord(),
      chooseGameNumber: () => this.chooseNumber(),
      dailyGame: () => {
        $("rules").hidden = true;
        this.core.dailyGame(new Date());
        this.refresh();
      },
      statistics: () => void this.showStatistics(),
      info: () => this.message(this.texts.tr("texts", "Große Zeilade für Windows \r\nVersion 2004-07-13"), this.texts.tr("texts", "Informationen")),
      showRules: () => this.toggleRules(),
      runSolver: () => this.runSolver(),
      quit: () => this.quit(),
      backToWinnable: () => this.verdict.backToWinnable(),
      solutionMove: () => this.verdict.solutionMove(),
      german: () => this.chooseLanguage("de"),
      english: () => this.chooseLanguage("en"),
      fourColourPack: () => {
        this.settings.fourColours = !this.settings.fourColours;
        this.board.fourColours = this.settings.fourColours;
        this.board.paint();
        this.saveSettings();
      },
      showVerdict: () => {
        this.settings.showVerdict = !this.settings.showVerdict;
        this.saveSettings();
        this.refresh();
      },
      showMoves: () => {
        this.settings.showMoves = !this.settings.showMoves;
        this.saveSettings();
        this.showMovesAndTime();
      },
      showPlayTime: () => {
        this.settings.showPlayTime = !this.settings.showPlayTime;
        this.saveSettings();
        this.showMovesAndTime();
      },
      // Read at the next load only, as the window reads it at its next start.
      resumeAtStart: () => {
        this.settings.resumeAtStart = !this.settings.resumeAtStart;
        this.saveSettings();
      },
    };
    for (const button of document.querySelectorAll<HTMLElement>("[data-item]")) {
      button.addEventListener("click", (e) => {
        e.stopPropagation();
        this.closeMenus();
        items[button.dataset["item"]!]?.();
      });
    }
    $<HTMLInputElement>("openFile").addEventListener("change", async (e) => {
      const input = e.target as HTMLInputElement;
      const file = input.files?.[0];
      input.value = "";
      if (!file) return;
      const answer = this.core.open(new Uint8Array(await file.arrayBuffer()));
      if ("error" in answer) this.message(this.texts.recordFault(file.name));
      this.refresh();
    });
  }

  private saveSettings(): void {
    SaveSettings(this.settings);
    this.retranslate();
  }

  private chooseLanguage(language: "de" | "en"): void {
    this.texts.language = language;
    this.settings.language = language;
    this.saveSettings();
    this.refresh();
  }

  private retranslate(): void {
    document.documentElement.lang = this.texts.language;
    for (const element of document.querySelectorAll<HTMLElement>("[data-caption]")) {
      const caption = this.texts.menu(element.dataset["caption"]!);
      // The bar's blanks space the window's menu bar; a button needs none.
      element.textContent = element.closest("#touchbar") ? caption.trim() : caption;
      // A menu entry shows its key beside it, as the window's entries do.
      const key = element.closest(".items") ? this.texts.shownKey(element.dataset["item"] ?? "") : "";
      if (key) {
        const shown = document.createElement("span");
        shown.className = "key";
        shown.textContent = key;
        element.append(shown);
      }
    }
    for (const element of document.querySelectorAll<HTMLElement>("[data-stats-text]")) {
      element.textContent = this.texts.tr("zeilade::StatisticsDialog", element.dataset["statsText"]!);
    }
    for (const element of document.querySelectorAll<HTMLElement>("[data-text]")) {
      element.textContent = this.texts.tr("texts", element.dataset["text"]!);
    }
    const checks: Record<string, boolean> = {
      german: this.texts.language === "de",
      english: this.texts.language === "en",
      fourColourPack: this.settings.fourColours,
      showVerdict: this.settings.showVerdict,
      showMoves: this.settings.showMoves,
      showPlayTime: this.settings.showPlayTime,
      resumeAtStart: this.settings.resumeAtStart,
    };
    for (const [item, checked] of Object.entries(checks)) {
      document.querySelector(`.items [data-item="${item}"]`)?.setAttribute("aria-checked", String(checked));
    }
    $("grid").setAttribute("aria-label", this.texts.tr("texts", "Spielbrett"));
    $("rulesPage").textContent = this.texts.rules();
    $("keysPage").textContent = this.texts.keysPage();
    this.captionRulesButton();
    if (this.state) $("caption").textContent = this.state.closed ? "" : this.texts.caption(this.state.caption);
    $("lastGamesTitle").textContent = Texts.Arg(this.tr("Die letzten %1 Spiele"), this.core.listedGames());
    this.showMovesAndTime();
    this.verdict.retranslate();
  }

  // "Lösung?": the core plays its whole run before it answers; the page
  // paints a waiting pointer first, as the window's entry says it takes a
  // while.
  private runSolver(): void {
    $("rules").hidden = true;
    document.body.dataset["busy"] = "1";
    requestAnimationFrame(() =>
      setTimeout(() => {
        try {
          this.core.runSolver();
          this.refresh();
        } finally {
          delete document.body.dataset["busy"];
        }
      }, 0),
    );
  }

  // "Beenden": the game under way is left, as the window leaves it when it
  // closes, and the page stands closed until a deal. An installed app's
  // window closes as the program's would; a tab cannot close itself.
  private quit(): void {
    $("rules").hidden = true;
    for (const dialog of document.querySelectorAll<HTMLDialogElement>("dialog[open]")) dialog.close();
    this.core.quit();
    this.refresh();
    if (matchMedia("(display-mode: standalone)").matches) window.close();
  }

  // The rules open on their first page, as the window's do.
  private toggleRules(): void {
    const rules = $("rules");
    rules.hidden = !rules.hidden;
    if (!rules.hidden) this.turnRulesPage(false);
  }

  // The rules' second page, the keys and the verdict line, is reached by
  // the button in the corner and back by the same; a click on that page
  // closes the rules, as in the window.
  private wireRules(): void {
    $("turnRulesPage").addEventListener("click", () => this.turnRulesPage($("keysPage").hidden));
    $("keysPage").addEventListener("click", (e) => {
      if (e.button === 0) $("rules").hidden = true;
    });
  }

  private turnRulesPage(keys: boolean): void {
    $("rulesPage").hidden = keys;
    $("keysPage").hidden = !keys;
    this.captionRulesButton();
    $(keys ? "keysPage" : "rulesPage").focus();
  }

  private captionRulesButton(): void {
    const keys = !$("keysPage").hidden;
    $("turnRulesPage").textContent = this.texts.tr("rules", keys ? "‹ Regeln" : "Tasten und Lösbarkeit ›");
  }

  private saveRecord(): void {
    const record = this.core.save();
    const url = URL.createObjectURL(new Blob([record.text], { type: "application/octet-stream" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = record.name;
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  private chooseNumber(): void {
    const panel = $<HTMLDialogElement>("numberPanel");
    const input = $<HTMLInputElement>("numberInput");
    input.value = String(this.state.game);
    panel.onclose = () => {
      if (panel.returnValue !== "ok") return;
      // Text the core cannot read as a whole number keeps the panel open
      // under the message, as the window's panel stays.
      if (!this.core.chooseNumber(input.value)) {
        panel.returnValue = "";
        panel.showModal();
        input.select();
        this.message(this.texts.recordFault(""));
      }
      this.refresh();
    };
    panel.returnValue = "";
    panel.showModal();
    input.select();
  }

  private beepAndTell(text: string): void {
    Beep();
    this.message(text);
  }

  private tr(source: string): string {
    return this.texts.tr("zeilade::StatisticsDialog", source);
  }

  // The totals as the window's dialog shows them, numbers in German form,
  // and its two lists, chosen by the core from the stored rows.
  private async showStatistics(): Promise<void> {
    const rows = await this.rows.all();
    const totals = this.core.totals(rows, new Date());
    const german = (value: number, digits = 0) =>
      value.toLocaleString("de-DE", { minimumFractionDigits: digits, maximumFractionDigits: digits });
    const shown: Record<string, string> = {
      played: german(totals.played),
      won: german(totals.won),
      winShare: `${german(totals.played > 0 ? (100 * totals.won) / totals.played : 0, 1)} %`,
      currentStreak: german(totals.currentStreak),
      longestStreak: german(totals.longestStreak),
      meanMoves: totals.won > 0 ? german(totals.meanMovesWon, 1) : "–",
      fewestMoves: totals.fewestMovesWon === null ? "–" : german(totals.fewestMovesWon),
      wonUnaided: german(totals.wonUnaided),
      fewestUnaided: totals.fewestMovesUnaided === null ? "–" : german(totals.fewestMovesUnaided),
      dayStreak: german(totals.dayStreak),
      longestDayStreak: german(totals.longestDayStreak),
    };
    for (const cell of document.querySelectorAll<HTMLElement>("[data-total]")) {
      cell.textContent = shown[cell.dataset["total"]!] ?? "";
    }
    const lists = this.core.lists(rows);
    this.fillGames("bestWins", lists.bestWins.map((i) => rows[i]!), (row) => [
      String(row.number), String(row.moves), WhenEnded(row.endedAt),
    ]);
    this.fillGames("lastGames", lists.lastGames.map((i) => rows[i]!), (row) => [
      String(row.number), this.texts.sourceName(row.source), this.texts.resultName(row.result), String(row.moves),
      WhenEnded(row.endedAt),
    ]);
    this.chooseGame(null);
    const box = $<HTMLDialogElement>("statistics");
    if (!box.open) box.showModal();
  }

  private readonly listed = new Map<HTMLTableRowElement, GameRow>();
  private chosenGame: GameRow | null = null;

  private fillGames(table: string, games: GameRow[], cells: (row: GameRow) => string[]): void {
    const body = $(table).querySelector("tbody")!;
    for (const line of body.querySelectorAll("tr")) this.listed.delete(line);
    body.replaceChildren();
    for (const game of games) {
      const line = document.createElement("tr");
      line.tabIndex = 0;
      line.setAttribute("aria-selected", "false");
      for (const text of cells(game)) {
        const cell = document.createElement("td");
        cell.textContent = text;
        line.append(cell);
      }
      this.listed.set(line, game);
      body.append(line);
    }
  }

  // One game at a time in either list, as in the window's dialog.
  private chooseGame(line: HTMLTableRowElement | null): void {
    for (const other of this.listed.keys()) other.setAttribute("aria-selected", String(other === line));
    this.chosenGame = line ? this.listed.get(line) ?? null : null;
    $<HTMLButtonElement>("openGame").disabled = this.chosenGame === null;
  }

  private wireStatistics(): void {
    for (const table of ["bestWins", "lastGames"]) {
      const body = $(table).querySelector("tbody")!;
      const lineOf = (e: Event) => (e.target as HTMLElement).closest("tr");
      body.addEventListener("click", (e) => this.chooseGame(lineOf(e)));
      body.addEventListener("dblclick", (e) => {
        this.chooseGame(lineOf(e));
        this.openChosenGame();
      });
      body.addEventListener("keydown", (e) => {
        if (e.key !== "Enter" && e.key !== " ") return;
        e.preventDefault();
        this.chooseGame(lineOf(e));
        if (e.key === "Enter") this.openChosenGame();
      });
    }
    $("openGame").addEventListener("click", () => this.openChosenGame());
    $("resetStatistics").addEventListener("click", () => {
      const ask = $<HTMLDialogElement>("confirmReset");
      ask.returnValue = "";
      ask.onclose = async () => {
        if (ask.returnValue !== "ok") return;
        await this.rows.clear();
        await this.showStatistics();
      };
      ask.showModal();
    });
  }

  // A won game opens by its winning line, as its record would; any other is
  // dealt afresh by its number.
  private openChosenGame(): void {
    const game = this.chosenGame;
    if (!game) return;
    $<HTMLDialogElement>("statistics").close();
    $("rules").hidden = true;
    this.core.openStatisticsGame(game.number, game.result === 0 ? game.record : "");
    this.refresh();
  }

  private message(text: string, title?: string): void {
    const box = $<HTMLDialogElement>("message");
    $("messageText").textContent = title ? `${title}\n\n${text}` : text;
    if (!box.open) box.showModal();
  }
}

// A stored game's end, as the window's dialog writes it: dd.MM.yyyy HH:mm.
function WhenEnded(seconds: number): string {
  const d = new Date(seconds * 1000);
  const two = (n: number) => String(n).padStart(2, "0");
  return `${two(d.getDate())}.${two(d.getMonth() + 1)}.${d.getFullYear()} ${two(d.getHours())}:${two(d.getMinutes())}`;
}

function Beep(): void {
  try {
    const audio = new AudioContext();
    const tone = audio.createOscillator();
    tone.frequency.value = 880;
    tone.connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.08);
    tone.onended = () => void audio.close();
  } catch {
    // No sound here; the message still tells it.
  }
}

async function Main(): Promise<void> {
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => undefined);
  }
  const double = devicePixelRatio > 1;
  const [core, english, pictures] = await Promise.all([
    Core.Load("./"),
    fetch("en.json").then((r) => r.json()),
    LoadPictures("./", double),
  ]);
  const page = new Page(core);
  page.start(english, pictures, double);
  (window as unknown as { zeilade: unknown }).zeilade = page;
}

void Main();
