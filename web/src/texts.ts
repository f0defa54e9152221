// Every text the page shows, in German, the game's own language, and in
// English from en.json, which the build writes from the translation file the
// window uses. A text missing there stays German, as in the window. The
// cells' names and the verdict line are the core's catalogue's, worded in
// the language this lookup gives, and so is a refused record's message.
import type { Caption, CellMark, RunClosing, Translate } from "./core.js";
import type { Verdict } from "./verdict_line.js";

export type Language = "de" | "en";
type Table = Record<string, Record<string, string>>;

// The keys the menus show beside their entries, named as the window's menus
// name them: Qt's own key names, which are no catalogue texts but Qt's, in
// German from Qt's German translation. The one table of them, both
// languages side by side.
const kShownKeys: Record<string, Record<Language, string>> = {
  newGame: { de: "Strg+N", en: "Ctrl+N" },
  quit: { de: "Strg+X", en: "Ctrl+X" },
  backToWinnable: { de: "Rücktaste", en: "Backspace" },
  solutionMove: { de: "L", en: "L" },
};

// The texts the core's catalogue words (the page's Core), in the language
// of the lookup the page hands it.
export interface Catalogue {
  translateBy(translate: Translate): void;
  cellName(col: number, row: number, card: number, mark: CellMark): string;
  verdictLine(v: Verdict, recordFull: boolean): string;
  recordFaultText(fileName: string): string;
}

export class Texts {
  language: Language = "de";
  private english: Table = {};
  private catalogue: Catalogue | null = null;

  // The core whose catalogue words the cells' names, the verdict line and
  // the record's faults.
  useCatalogue(catalogue: Catalogue): void {
    this.catalogue = catalogue;
    catalogue.translateBy((context, source) => this.tr(context, source));
  }

  setEnglish(table: Table): void {
    this.english = table;
  }

  // The text of the context in the current language.
  tr(context: string, source: string): string {
    if (this.language !== "en") return source;
    return this.english[context]?.[source] ?? source;
  }

  // Fills %1, %2 … in one pass, so a "%2" inside an argument stays as it is.
  static Arg(text: string, ...args: (string | number)[]): string {
    return text.replace(/%(\d)/g, (all, digit: string) => {
      const value = args[Number(digit) - 1];
      return value === undefined ? all : String(value);
    });
  }

  // A menu caption without its accelerator mark; "&&" stays a single "&".
  menu(source: string): string {
    return this.tr("menu", source).replace(/&(.)/g, "$1");
  }

  // The key shown beside a menu entry, or "" for an entry without one.
  shownKey(item: string): string {
    return kShownKeys[item]?.[this.language] ?? "";
  }

  caption(c: Caption): string {
    if (c.kind === "deal") return " ".repeat(21) + Texts.Arg(this.tr("texts", "Spiel-Nr. %1"), c.game);
    const blanks = c.kind === "move" ? 30 : 18;
    return " ".repeat(blanks) + Texts.Arg(this.tr("texts", "Spiel %1/%2(%3)"), c.game, c.number, c.progress);
  }

  // The line below the board: the moves on the board and the time played,
  // either left out when null, as the window's line has them.
  movesAndTime(moves: number | null, seconds: number | null): string {
    const parts: string[] = [];
    if (moves !== null) parts.push(Texts.Arg(this.tr("texts", "Züge: %1"), moves));
    if (seconds !== null) {
      const s = Math.max(0, Math.floor(seconds));
      const two = (n: number) => String(n).padStart(2, "0");
      const clock = s >= 3600 ? `${Math.floor(s / 3600)}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}` : `${Math.floor(s / 60)}:${two(s % 60)}`;
      parts.push(Texts.Arg(this.tr("texts", "Zeit: %1"), clock));
    }
    return parts.join("   ");
  }

  // The closing box of a "Lösung?" run.
  solverClosing(c: RunClosing): string {
    if (c.solved) return this.tr("texts", " FERTIG! ");
    return Texts.Arg(this.tr("texts", "Max. %1, i.D. %2 (noch mal -> neues Spiel, neues Glück ...) "), c.best, c.average);
  }

  // Where a stored game's number came from and how it ended, as the
  // statistics dialog names them (by the stored values).
  sourceName(source: number): string {
    return this.tr("texts", source === 1 ? "Auswahl" : source === 2 ? "Datei" : "Uhr");
  }
  resultName(result: number): string {
    return this.tr("texts", result === 0 ? "gewonnen" : result === 2 ? "nicht mehr lösbar" : "aufgegeben");
  }

  // Why the last file or link opened was refused, as the window's error
  // box words it for a file of that name.
  recordFault(fileName: string): string {
    return this.catalogue?.recordFaultText(fileName) ?? "";
  }

  // What a screen reader says of a cell, e.g. "Reihe 3, Platz 5: Pik Zehn".
  cellName(col: number, row: number, code: number, mark: CellMark): string {
    return this.catalogue?.cellName(col, row, code, mark) ?? "";
  }

  // The verdict line, led by the refusal of a move when the record is full.
  verdictLine(v: Verdict, recordFull: boolean): string {
    return this.catalogue?.verdictLine(v, recordFull) ?? "";
  }

  // The rules' two pages, the rules and the keys with the verdict line:
  // long texts whose German sources are known by their headings.
  rules(): string {
    return this.rulesPage("  GROSSE ZEILADE");
  }
  keysPage(): string {
    return this.rulesPage("  TASTEN");
  }
  private rulesPage(heading: string): string {
    const german = Object.keys(this.english["rules"] ?? {}).find((source) => source.startsWith(heading)) ?? "";
    return this.tr("rules", german);
  }
}
