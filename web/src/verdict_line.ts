// The line below the board that tells whether the position can still be
// won, and the two commands that use its answer (L, Backspace). The search
// runs in a Web Worker of its own, so the board never waits for it; a new
// position while a search runs ends that worker and starts a fresh one. A
// position the first search leaves open is thought about on, one round per
// request, until the core decides it or its thinking is spent.
import type { Texts } from "./texts.js";

export interface Verdict {
  kind: "off" | "checking" | "thinking" | "winnable" | "lost" | "won" | "undecided";
  solutionMoves: number;
  noMove: boolean;
  lineSearched: boolean;
  lastWinnable: number;
  lineExact: boolean;
  recordFull: boolean;
}

interface Reply {
  id: number;
  type: "position" | "solutionMove" | "takeBack";
  result: { answer?: string; move?: [number, number, number, number]; cursor?: number; error?: string } & Partial<Verdict>;
}

export interface VerdictTarget {
  snapshot(): string;
  playSolutionMove(move: [number, number, number, number]): void;
  takeBackTo(cursor: number): void;
  refused(): void;
}

export class VerdictLine {
  private worker: Worker | null = null;
  private compiled: Promise<WebAssembly.Module | null> | null = null;
  private busy = false;
  private posted = "";
  private verdict: Verdict | null = null;
  private recordFull = false;
  private shown = true;
  // A page built without the solver's module has no verdict to show.
  private unavailable = false;
  private nextId = 1;
  // The snapshot each request was made on: an answer is used only while
  // the page still shows that position.
  private readonly requests = new Map<number, string>();

  constructor(
    private readonly line: HTMLElement,
    private readonly texts: Texts,
    private readonly target: VerdictTarget,
  ) {}

  positionChanged(snapshot: string, shown: boolean): void {
    this.shown = shown;
    if (snapshot !== this.posted) {
      this.posted = snapshot;
      this.recordFull = false;
      // A search still running is for a position no longer shown.
      if (this.busy) this.endWorker();
      this.busy = true;
      this.verdict = { kind: "checking", solutionMoves: 0, noMove: false, lineSearched: false, lastWinnable: -1, lineExact: true, recordFull: false };
      this.post({ type: "position", snapshot });
    }
    this.render();
  }

  noteRefusedMove(): void {
    this.recordFull = true;
    this.render();
  }

  solutionMove(): void {
    this.post({ type: "solutionMove" });
  }

  backToWinnable(): void {
    this.post({ type: "takeBack" });
  }

  retranslate(): void {
    this.render();
  }

  private endWorker(): void {
    this.worker?.terminate();
    this.worker = null;
    this.requests.clear();
  }

  private post(message: { type: string; snapshot?: string }): void {
    if (this.unavailable) return;
    if (!this.worker) this.startWorker();
    const id = this.nextId++;
    this.requests.set(id, this.posted);
    this.worker!.postMessage({ id, ...message });
  }

  private startWorker(): void {
    this.compiled ??= WebAssembly.compileStreaming(fetch("zeilade_verdict.wasm")).catch(() => null);
    const worker = new Worker("verdict_worker.js", { type: "module" });
    worker.onmessage = (event: MessageEvent<Reply>) => this.answered(event.data);
    this.worker = worker;
    void this.compiled.then((module) => {
      if (this.worker !== worker) return;
      if (module) {
        worker.postMessage({ id: 0, type: "init", module });
        return;
      }
      this.unavailable = true;
      this.endWorker();
      this.render();
    });
  }

  private answered(reply: Reply): void {
    const madeOn = this.requests.get(reply.id);
    this.requests.delete(reply.id);
    if (madeOn === undefined || madeOn !== this.target.snapshot()) return;
    const result = reply.result;
    if (reply.type === "position") {
      if (!result.error) this.verdict = result as Verdict;
      this.busy = this.verdict?.kind === "thinking";
      // The next round, asked for in turn, so a command asked for meanwhile
      // is answered between rounds.
      if (this.busy) this.post({ type: "position", snapshot: madeOn });
      this.render();
      return;
    }
    if (result.answer !== "done") {
      this.target.refused();
      return;
    }
    if (reply.type === "solutionMove" && result.move) this.target.playSolutionMove(result.move);
    if (reply.type === "takeBack" && result.cursor !== undefined) this.target.takeBackTo(result.cursor);
  }

  // Worded by the core's catalogue, as the window words it.
  text(): string {
    return this.verdict ? this.texts.verdictLine(this.verdict, this.recordFull) : "";
  }

  private render(): void {
    this.line.hidden = !this.shown || this.unavailable;
    this.line.textContent = this.text();
  }
}
