// The game's core, compiled to WebAssembly, seen from the page: commands in,
// state out. Nothing here decides anything about the game.
import type { GameRow, Totals } from "./statistics.js";
import type { Verdict } from "./verdict_line.js";

export interface CellAt {
  col: number;
  row: number;
}

export interface Frame {
  cell: [number, number];
  colour: string;
  chosen: boolean;
}

export interface Flight {
  from: [number, number];
  to: [number, number];
  card: number;
}

export interface Caption {
  kind: "deal" | "move" | "step";
  game: number;
  number: number;
  progress: number;
}

export interface GameState {
  game: number;
  // Column by column from column 1, each from row 1: (col - 1) * 8 + row - 1.
  board: number[];
  frames: Frame[];
  cursor: [number, number] | null;
  caption: Caption;
  moves: number;
  lastMove: number;
  progress: number;
  finished: boolean;
  // The window's title, naming the day of a game of the day.
  title: string;
  // "Beenden" left the game: the page shows no board until a deal.
  closed: boolean;
  // Whole seconds played in the game under way.
  seconds: number;
  // How the last "Lösung?" run ended, for its closing box.
  closing: RunClosing;
  flights: Flight[];
  events: string[];
}

export interface RunClosing {
  solved: boolean;
  best: number;
  average: number;
}

// The statistics dialog's lists, as indices into the rows they were chosen
// from.
export interface RowLists {
  bestWins: number[];
  lastGames: number[];
}

// On a refused file or link the game stays as it was; recordFaultText
// words why.
export type OpenAnswer = { ok: true } | { error: true };

// The commands, numbered as the core's Command enumeration.
export const Command = {
  Hint: 1,
  Undo: 2,
  Redo: 3,
  Restart: 4,
  NewGame: 5,
  CursorLeft: 6,
  CursorRight: 7,
  CursorUp: 8,
  CursorDown: 9,
  RowStart: 10,
  RowEnd: 11,
  ColumnTop: 12,
  ColumnBottom: 13,
  Choose: 14,
  Fill: 15,
  BarUndo: 16,
} as const;
export type CommandCode = (typeof Command)[keyof typeof Command];

interface EmscriptenModule {
  _zl_create(): number;
  _zl_start(h: number, n: number): void;
  _zl_choose_number_text(h: number, typed: number): number;
  _zl_daily_game(h: number, year: number, month: number, day: number): void;
  _zl_command(h: number, c: number): void;
  _zl_click(h: number, col: number, row: number): void;
  _zl_drag(h: number, fc: number, fr: number, tc: number, tr: number): void;
  _zl_right_press(h: number): void;
  _zl_play_solution_move(h: number, fc: number, fr: number, tc: number, tr: number): void;
  _zl_take_back_to(h: number, cursor: number): void;
  _zl_set_flight_running(h: number, running: number): void;
  _zl_run_solver(h: number): void;
  _zl_quit(h: number): void;
  _zl_open_statistics_game(h: number, n: number, record: number): void;
  _zl_set_hidden(h: number, hidden: number): void;
  _zl_seconds_played(h: number): number;
  _zl_listed_games(): number;
  _zl_lists(h: number, numbers: number, results: number, moves: number, count: number): number;
  _zl_state(h: number): number;
  _zl_save(h: number): number;
  _zl_open(h: number, bytes: number, length: number): number;
  _zl_link(h: number): number;
  _zl_open_link(h: number, link: number): number;
  _zl_snapshot(h: number): number;
  _zl_resume(h: number, snapshot: number): number;
  _zl_cell_at(x: number, y: number): number;
  _zl_take_rows(h: number): number;
  _zl_totals(
    h: number,
    results: number,
    moves: number,
    helps: number,
    days: number,
    count: number,
    today: number,
  ): number;
  _zl_cell_name(h: number, col: number, row: number, card: number, mark: number): number;
  _zl_verdict_line(h: number, kind: number, solutionMoves: number, noMove: number, lineSearched: number,
    lastWinnable: number, lineExact: number, recordFull: number): number;
  _zl_record_fault_text(h: number, fileName: number): number;
  // The page's lookup of a German text, which the core's catalogue calls.
  zlTranslate?: Translate;
  _malloc(size: number): number;
  _free(pointer: number): void;
  HEAPU8: Uint8Array;
  UTF8ToString(pointer: number): string;
  stringToUTF8(text: string, pointer: number, size: number): void;
  lengthBytesUTF8(text: string): number;
}

// How the page turns a German source text of a context into its language.
export type Translate = (context: string, source: string) => string;

export type CellMark = "none" | "chosen" | "fits";

type ModuleFactory = (options?: object) => Promise<EmscriptenModule>;

export class Core {
  private readonly m: EmscriptenModule;
  private readonly handle: number;

  private constructor(m: EmscriptenModule) {
    this.m = m;
    this.handle = m._zl_create();
  }

  static async Load(base: string): Promise<Core> {
    const factory = (await import(`${base}zeilade_core.mjs`)).default as ModuleFactory;
    return new Core(await factory({ locateFile: (name: string) => base + name }));
  }

  start(number: number): void {
    this.m._zl_start(this.handle, number);
  }
  // The game number as typed: the core decides whether it is one to deal.
  // Text that is no whole number is refused (false); recordFaultText words
  // why.
  chooseNumber(typed: string): boolean {
    return this.withText(typed, (p) => this.m._zl_choose_number_text(this.handle, p) === 1);
  }
  // The game of the day `date` falls on where the player is.
  dailyGame(date: Date): void {
    this.m._zl_daily_game(this.handle, date.getFullYear(), date.getMonth() + 1, date.getDate());
  }
  command(command: CommandCode): void {
    this.m._zl_command(this.handle, command);
  }
  click(col: number, row: number): void {
    this.m._zl_click(this.handle, col, row);
  }
  drag(from: CellAt, to: CellAt): void {
    this.m._zl_drag(this.handle, from.col, from.row, to.col, to.row);
  }
  playSolutionMove(fc: number, fr: number, tc: number, tr: number): void {
    this.m._zl_play_solution_move(this.handle, fc, fr, tc, tr);
  }
  takeBackTo(cursor: number): void {
    this.m._zl_take_back_to(this.handle, cursor);
  }
  rightPress(): void {
    this.m._zl_right_press(this.handle);
  }
  // "Lösung?": the whole run, before this returns.
  runSolver(): void {
    this.m._zl_run_solver(this.handle);
  }
  // A game of the statistics' lists: a won one by its winning line.
  openStatisticsGame(number: number, record: string): void {
    this.withText(record, (p) => this.m._zl_open_statistics_game(this.handle, number, p));
  }
  // "Beenden": the game under way is left and the page stands closed.
  quit(): void {
    this.m._zl_quit(this.handle);
  }
  // The page out of sight or back: the time played stands still meanwhile.
  setHidden(hidden: boolean): void {
    this.m._zl_set_hidden(this.handle, hidden ? 1 : 0);
  }
  // Whole seconds played in the game under way; leaves the state's events.
  secondsPlayed(): number {
    return this.m._zl_seconds_played(this.handle);
  }
  setFlightRunning(running: boolean): void {
    this.m._zl_set_flight_running(this.handle, running ? 1 : 0);
  }
  cellAt(x: number, y: number): CellAt | null {
    const packed = this.m._zl_cell_at(Math.floor(x), Math.floor(y));
    return packed === 0 ? null : { col: packed >> 4, row: packed & 15 };
  }
  // The state, and the flights and events since the last call.
  state(): GameState {
    return JSON.parse(this.m.UTF8ToString(this.m._zl_state(this.handle))) as GameState;
  }
  save(): { name: string; text: string } {
    return JSON.parse(this.m.UTF8ToString(this.m._zl_save(this.handle)));
  }
  open(bytes: Uint8Array): OpenAnswer {
    const pointer = this.m._malloc(Math.max(1, bytes.length));
    try {
      this.m.HEAPU8.set(bytes, pointer);
      return JSON.parse(this.m.UTF8ToString(this.m._zl_open(this.handle, pointer, bytes.length)));
    } finally {
      this.m._free(pointer);
    }
  }
  link(): string {
    return this.m.UTF8ToString(this.m._zl_link(this.handle));
  }
  openLink(link: string): OpenAnswer {
    return this.withText(link, (p) => JSON.parse(this.m.UTF8ToString(this.m._zl_open_link(this.handle, p))));
  }
  snapshot(): string {
    return this.m.UTF8ToString(this.m._zl_snapshot(this.handle));
  }
  resume(snapshot: string): boolean {
    return this.withText(snapshot, (p) => this.m._zl_resume(this.handle, p) === 1);
  }

  // The rows of the games finished since the last call.
  takeRows(): GameRow[] {
    return JSON.parse(this.m.UTF8ToString(this.m._zl_take_rows(this.handle))) as GameRow[];
  }
  // The totals of the stored rows, oldest first, counted by the core, as
  // they stand on `today`'s local date.
  totals(rows: GameRow[], today: Date): Totals {
    const count = rows.length;
    const pointer = this.m._malloc(Math.max(1, 16 * count));
    try {
      const heap = new Int32Array(this.m.HEAPU8.buffer, pointer, 4 * count);
      const kUnknownHelp = 2;
      const kNoDay = -2147483648;
      rows.forEach((row, i) => {
        heap[i] = row.result | 0;
        heap[count + i] = row.moves | 0;
        heap[2 * count + i] = typeof row.help === "number" ? row.help | 0 : kUnknownHelp;
        heap[3 * count + i] = typeof row.day === "number" ? row.day | 0 : kNoDay;
      });
      const at = (k: number) => pointer + 4 * k * count;
      return JSON.parse(
        this.m.UTF8ToString(
          this.m._zl_totals(this.handle, at(0), at(1), at(2), at(3), count, DaysSince2000(today)),
        ),
      ) as Totals;
    } finally {
      this.m._free(pointer);
    }
  }

  // How many games each of the statistics dialog's lists holds at most.
  listedGames(): number {
    return this.m._zl_listed_games();
  }
  // The dialog's lists of the stored rows, oldest first, chosen by the core.
  lists(rows: GameRow[]): RowLists {
    const count = rows.length;
    const pointer = this.m._malloc(Math.max(1, 12 * count));
    try {
      const heap = new Int32Array(this.m.HEAPU8.buffer, pointer, 3 * count);
      rows.forEach((row, i) => {
        heap[i] = row.number | 0;
        heap[count + i] = row.result | 0;
        heap[2 * count + i] = row.moves | 0;
      });
      return JSON.parse(
        this.m.UTF8ToString(this.m._zl_lists(this.handle, pointer, pointer + 4 * count, pointer + 8 * count, count)),
      ) as RowLists;
    } finally {
      this.m._free(pointer);
    }
  }

  // The catalogue's texts, in the language of the lookup the page gives.
  translateBy(translate: Translate): void {
    this.m.zlTranslate = translate;
  }
  cellName(col: number, row: number, card: number, mark: CellMark): string {
    const code = mark === "chosen" ? 1 : mark === "fits" ? 2 : 0;
    return this.m.UTF8ToString(this.m._zl_cell_name(this.handle, col, row, card, code));
  }
  verdictLine(v: Verdict, recordFull: boolean): string {
    return this.withText(v.kind, (kind) => this.m.UTF8ToString(this.m._zl_verdict_line(this.handle, kind,
      v.solutionMoves, v.noMove ? 1 : 0, v.lineSearched ? 1 : 0, v.lastWinnable, v.lineExact ? 1 : 0,
      recordFull || v.recordFull ? 1 : 0)));
  }
  // Why the last file or link opened was refused, named `fileName`.
  recordFaultText(fileName: string): string {
    return this.withText(fileName, (name) => this.m.UTF8ToString(this.m._zl_record_fault_text(this.handle, name)));
  }

  private withText<T>(text: string, use: (pointer: number) => T): T {
    const size = this.m.lengthBytesUTF8(text) + 1;
    const pointer = this.m._malloc(size);
    try {
      this.m.stringToUTF8(text, pointer, size);
      return use(pointer);
    } finally {
      this.m._free(pointer);
    }
  }
}

// Days from 2000-01-01 to the local date of `date`, as the core counts them.
export function DaysSince2000(date: Date): number {
  const utc = Date.UTC(date.getFullYear(), date.getMonth(), date.getDate());
  return Math.round((utc - Date.UTC(2000, 0, 1)) / 86400000);
}
