// Every text the page shows, in German, the game's own language, and in
// English from en.json, which the build writes from the translation file the
// window uses. A text missing there stays German, as in the window.
import type { Caption, RecordFault, RunClosing } from "./core.js";

export type Language = "de" | "en";
type Table = Record<string, Record<string, string>>;

export class Texts {
  language: Language = "de";
  private english: Table = {};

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

  // The record's faults, worded as the window words them.
  recordFault(f: RecordFault, fileName: string): string {
    const label = () => Texts.Arg(this.tr("texts", 'Zeile %1 ("%2")'), f.lineNumber ?? 0, f.line ?? "");
    switch (f.fault) {
      case "notARecord":
        return Texts.Arg(
          this.tr("texts", 'Die Datei "%1" ist keine Spielaufzeichnung: die erste Zeile beginnt nicht mit "Nr. "'),
          fileName,
        );
      case "tooLarge":
        return (
          Texts.Arg(this.tr("texts", 'Die Datei "%1" kann nicht gelesen werden. %2'), fileName,
            Texts.Arg(this.tr("texts", "Sie ist größer als %1 und damit zu groß"), `${(f.limit ?? 0) >> 20} MiB`))
        );
      case "notANumber":
        return Texts.Arg(this.tr("texts", "''%1'' ist kein gültiger Integer-Wert"), f.text ?? "");
      case "gameNumberOutOfRange":
        return Texts.Arg(this.tr("texts", "%1: Die Spielnummer %2 liegt nicht zwischen 0 und 65535"), label(), f.number ?? 0);
      case "cellOffBoard":
        return Texts.Arg(
          this.tr("texts", "%1: Das Feld %2.%3 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, Reihe 1 bis 8)"),
          label(), f.col ?? 0, f.row ?? 0,
        );
      case "tooManyMoves":
        return Texts.Arg(this.tr("texts", "Zeile %1: Eine Aufzeichnung fasst höchstens %2 Züge"), f.lineNumber ?? 0, f.capacity ?? 500);
      default:
        return f.fault;
    }
  }

  cardName(code: number): string {
    const suits: [number, string][] = [[0x10, "Karo"], [0x20, "Herz"], [0x40, "Pik"], [0x80, "Kreuz"]];
    const ranks = ["", "", "Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame", "König", "Ass"];
    const suit = suits.find(([bit]) => (code & bit) !== 0);
    const rank = code & 15;
    if (!suit || rank < 2 || rank > 14) return "";
    return Texts.Arg(this.tr("texts", "%1 %2"), this.tr("texts", suit[1]), this.tr("texts", ranks[rank]!));
  }

  cellName(col: number, row: number, code: number, mark: "none" | "chosen" | "fits"): string {
    let name: string;
    if (col === 1) {
      const content = code === 0 ? this.tr("texts", "leer") : this.cardName(code);
      name = Texts.Arg(this.tr("texts", "Ass-Spalte, Reihe %1: %2"), row, content);
    } else {
      const content = code === 0 ? this.tr("texts", "Lücke") : this.cardName(code);
      name = Texts.Arg(this.tr("texts", "Reihe %1, Platz %2: %3"), row, col - 1, content);
    }
    if (mark === "none") return name;
    const markName = this.tr("texts", mark === "chosen" ? "gewählt" : "passt");
    return Texts.Arg(this.tr("texts", "%1, %2"), name, markName);
  }

  // The rules text: its German source is the one message of the context.
  rules(): string {
    const german = Object.keys(this.english["rules"] ?? {})[0] ?? "";
    return this.tr("rules", german);
  }
}
