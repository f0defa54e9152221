// The player's games in the browser's IndexedDB, one row per finished game
// as the core's tally made it; the totals are the core's to count.
export interface GameRow {
  number: number;
  source: number;
  startedAt: number;
  endedAt: number;
  result: number;
  moves: number;
  hints: number;
  undos: number;
  solutionMoves: number;
  record: string;
  // Rows kept before these two were counted lack them: their help is
  // unknown, and they were no day's game.
  help?: number; // the core's GameHelp: 0 none, 1 used, 2 unknown
  day?: number | null; // the day's game's day, in days since 2000-01-01
}

export interface Totals {
  played: number;
  won: number;
  currentStreak: number;
  longestStreak: number;
  meanMovesWon: number;
  fewestMovesWon: number | null;
  wonUnaided: number;
  fewestMovesUnaided: number | null;
  dayStreak: number;
  longestDayStreak: number;
}

const kDatabase = "zeilade";
const kGames = "games";

// The database may be refused (a private window, a full quota): the game
// goes on without statistics rather than stopping.
export class GameRows {
  private readonly db: Promise<IDBDatabase | null>;

  constructor() {
    this.db = new Promise((resolve) => {
      try {
        const request = indexedDB.open(kDatabase, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(kGames, { autoIncrement: true });
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => resolve(null);
        request.onblocked = () => resolve(null);
      } catch {
        resolve(null);
      }
    });
  }

  // Keeps the rows in one transaction, in the order given: the keys keep
  // the order the games ended in, which the streaks are counted by.
  async add(rows: GameRow[]): Promise<void> {
    const db = await this.db;
    if (!db || rows.length === 0) return;
    await new Promise<void>((resolve) => {
      const tx = db.transaction(kGames, "readwrite");
      for (const row of rows) tx.objectStore(kGames).add(row);
      tx.oncomplete = () => resolve();
      tx.onerror = tx.onabort = () => resolve();
    });
  }

  // Forgets every row ("Statistik zurücksetzen"); true when it was done.
  async clear(): Promise<boolean> {
    const db = await this.db;
    if (!db) return false;
    return new Promise((resolve) => {
      const tx = db.transaction(kGames, "readwrite");
      tx.objectStore(kGames).clear();
      tx.oncomplete = () => resolve(true);
      tx.onerror = tx.onabort = () => resolve(false);
    });
  }

  // Every row, oldest first.
  async all(): Promise<GameRow[]> {
    const db = await this.db;
    if (!db) return [];
    return new Promise((resolve) => {
      const request = db.transaction(kGames, "readonly").objectStore(kGames).getAll();
      request.onsuccess = () => resolve(request.result as GameRow[]);
      request.onerror = () => resolve([]);
    });
  }
}
