// What the page keeps in the browser: the session (so a reload or a closed
// tab resumes where the game stood) and the settings.
import type { Language } from "./texts.js";

const kSessionKey = "zeilade.session";
const kSettingsKey = "zeilade.settings";

export interface Settings {
  language?: Language;
  fourColours: boolean;
  showVerdict: boolean;
  // The line below the board: moves and time played, each on its own.
  showMoves: boolean;
  showPlayTime: boolean;
  // A load without a link goes on with the session kept; off, it deals
  // afresh and the game left behind is counted as left.
  resumeAtStart: boolean;
}

// Storage may be refused (private windows, a full quota): the game goes on
// without it rather than stopping.
function Read(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function Write(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Nothing kept this time; the game itself is unharmed.
  }
}

export function LoadSession(): string | null {
  return Read(kSessionKey);
}

export function SaveSession(snapshot: string): void {
  Write(kSessionKey, snapshot);
}

// Nothing to resume: the page was closed by "Beenden".
export function ForgetSession(): void {
  try {
    localStorage.removeItem(kSessionKey);
  } catch {
    // Storage refused; a reload then resumes the game left, no harm done.
  }
}

export function LoadSettings(): Settings {
  const defaults: Settings = { fourColours: false, showVerdict: true, showMoves: false, showPlayTime: false, resumeAtStart: true };
  try {
    const stored = JSON.parse(Read(kSettingsKey) ?? "{}") as Partial<Settings>;
    const settings = { ...defaults };
    if (stored.language === "de" || stored.language === "en") settings.language = stored.language;
    if (typeof stored.fourColours === "boolean") settings.fourColours = stored.fourColours;
    if (typeof stored.showVerdict === "boolean") settings.showVerdict = stored.showVerdict;
    if (typeof stored.showMoves === "boolean") settings.showMoves = stored.showMoves;
    if (typeof stored.showPlayTime === "boolean") settings.showPlayTime = stored.showPlayTime;
    if (typeof stored.resumeAtStart === "boolean") settings.resumeAtStart = stored.resumeAtStart;
    return settings;
  } catch {
    return defaults;
  }
}

export function SaveSettings(settings: Settings): void {
  Write(kSettingsKey, JSON.stringify(settings));
}
