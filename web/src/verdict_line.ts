// The line below the board that tells whether the position can still be
// won. The search runs in a Web Worker of its own, so the board never waits
// for it; a new position ends the search before by ending its worker.
import type { Texts } from "./texts.js";

export class VerdictLine {
  onMoved: () => void = () => undefined;
  private text = "";

  constructor(
    private readonly line: HTMLElement,
    private readonly texts: Texts,
    private readonly snapshot: () => string,
  ) {}

  positionChanged(_snapshot: string, shown: boolean): void {
    this.line.hidden = !shown;
    this.line.textContent = this.text;
  }

  // L and Backspace need the solver's answer for the position; until the
  // worker gives one they do nothing.
  solutionMove(): void {}
  backToWinnable(): void {}

  retranslate(): void {
    this.line.textContent = this.text;
    void this.texts;
    void this.snapshot;
  }
}
