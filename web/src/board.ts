// Paints the board picture on a canvas from the game's state: the same
// pictures, places and frames as the window's board, at the screen's pixel
// ratio times the scale that fits the page, and the moved card's flight.
// The flying card has a small canvas of its own, moved over the board by a
// CSS transform: the board is drawn at the flight's start and end only, so
// a software compositor redraws a card's area each frame, not the board's.
import type { Flight, GameState } from "./core.js";

export const CardWidth = 44;
export const CardHeight = 60;
export const PictureWidth = 32;
export const PictureHeight = 54;
export const BoardWidth = CardWidth * 15 + 8; // 668
export const BoardHeight = CardHeight * 8 + 8; // 488

export const ColX = (col: number) => col * CardWidth;
export const RowY = (row: number) => (row - 1) * CardHeight + 8;

const kGreen = "#008000";
const kCursor = "#ff00ff";
const kFlightTickMs = 10;

type Pictures = Record<string, HTMLImageElement>;
const kPictureNames = [
  "blank_clubs", "blank_spades", "blank_hearts", "blank_diamonds",
  "four_colour_clubs", "four_colour_diamonds", "crown", "empty_place",
];

export async function LoadPictures(base: string, double: boolean): Promise<Pictures> {
  const pictures: Pictures = {};
  await Promise.all(
    kPictureNames.map(async (name) => {
      const image = new Image();
      image.src = `${base}pictures/${name}${double ? "_2x" : ""}.png`;
      await image.decode();
      pictures[name] = image;
    }),
  );
  return pictures;
}

interface SceneItem {
  key: string;
  x: number;
  y: number;
  width: number;
  height: number;
  draw: () => void;
}

interface RunningFlight extends Flight {
  startX: number;
  startY: number;
  stepX: number;
  stepY: number;
  left: number;
  top: number;
  steps: number;
  started: number;
}

export class BoardCanvas {
  fourColours = false;
  // For the benchmark: the milliseconds each painted frame of the last
  // flight took, and the frames' times.
  readonly frameTimes: number[] = [];
  readonly frameStamps: number[] = [];
  private state: GameState | null = null;
  private flight: RunningFlight | null = null;
  private dragged: { col: number; row: number; x: number; y: number } | null = null;
  // What the board canvas shows, by key; null when it must be painted whole.
  private shown: Map<string, SceneItem> | null = null;
  private scale = 1;
  private ratio = 1;
  private readonly ctx: CanvasRenderingContext2D;
  private readonly flyerCtx: CanvasRenderingContext2D;

  constructor(
    private readonly canvas: HTMLCanvasElement,
    private readonly flyer: HTMLCanvasElement,
    private pictures: Pictures,
    private readonly onFlightEnd: () => void,
  ) {
    this.ctx = canvas.getContext("2d", { alpha: false })!;
    this.flyerCtx = flyer.getContext("2d")!;
  }

  setPictures(pictures: Pictures): void {
    this.pictures = pictures;
    this.paint();
  }

  // Sizes the canvas to the CSS scale given, at the device's pixel ratio.
  resize(scale: number, ratio: number): void {
    this.scale = scale;
    this.ratio = ratio;
    this.canvas.style.width = `${BoardWidth * scale}px`;
    this.canvas.style.height = `${BoardHeight * scale}px`;
    this.canvas.width = Math.round(BoardWidth * scale * ratio);
    this.canvas.height = Math.round(BoardHeight * scale * ratio);
    this.paint();
  }

  get cssScale(): number {
    return this.scale;
  }

  flightRunning(): boolean {
    return this.flight !== null;
  }

  show(state: GameState): void {
    // A new flight lands the running one at once, as in the window.
    this.flight = null;
    this.state = state;
    // Several changes at once (a replayed link) fly nothing; nor does a
    // player who asked the system for less motion.
    const last = state.flights.length === 1 ? state.flights[0] : undefined;
    if (last && !matchMedia("(prefers-reduced-motion: reduce)").matches) this.launch(last);
    this.repaint();
  }

  // A card carried under the pointer, in board picture pixels; null ends it.
  drag(drag: { col: number; row: number; x: number; y: number } | null): void {
    this.dragged = drag;
    this.repaint();
  }

  private launch(f: Flight): void {
    const startX = ColX(f.from[0]), startY = RowY(f.from[1]);
    const dx = ColX(f.to[0]) - startX, dy = RowY(f.to[1]) - startY;
    this.frameTimes.length = 0;
    this.frameStamps.length = 0;
    this.flight = {
      ...f, startX, startY, left: startX, top: startY, steps: 0,
      stepX: Math.trunc(dx / 10), stepY: Math.trunc(dy / 10), started: performance.now(),
    };
    requestAnimationFrame((t) => this.tick(t));
  }

  // Steps of 10 ms, as many as the time since the launch holds; a card
  // lands once it is within a third of a cell of its place.
  private tick(now: number): void {
    const f = this.flight;
    if (!f) return;
    const begin = performance.now();
    this.frameStamps.push(now);
    const due = Math.floor((now - f.started) / kFlightTickMs);
    let landed = false;
    const moved = f.steps < due;
    while (f.steps < due && !landed) {
      f.steps++;
      f.left += f.stepX;
      f.top += f.stepY;
      landed = Math.abs(f.left - ColX(f.to[0])) <= CardWidth / 3 && Math.abs(f.top - RowY(f.to[1])) <= CardHeight / 3;
    }
    if (landed) this.flight = null;
    // A card dragged during the flight is drawn above it, on the board.
    if (landed || this.dragged) this.repaint();
    else if (moved) this.placeFlyer();
    this.frameTimes.push(performance.now() - begin);
    if (this.flight) requestAnimationFrame((t) => this.tick(t));
    else this.onFlightEnd();
  }

  private code(col: number, row: number): number {
    return this.state ? this.state.board[(col - 1) * 8 + row - 1]! : 0;
  }

  // Paints the whole board.
  paint(): void {
    this.shown = null;
    this.repaint();
  }

  // Paints what changed since the last paint, inside a clip of whole device
  // pixels: the same pixels as a whole paint, but a flight's start and
  // landing do not make the compositor redraw the whole board.
  private repaint(): void {
    const ctx = this.ctx;
    const k = this.scale * this.ratio;
    const scene = this.scene();
    const before = this.shown;
    this.shown = new Map(scene.map((item) => [item.key, item]));
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    if (before) {
      const changed = [...scene.filter((item) => !before.has(item.key)),
        ...[...before.values()].filter((item) => !this.shown!.has(item.key))];
      if (changed.length === 0) {
        ctx.restore();
        this.placeFlyer();
        return;
      }
      ctx.beginPath();
      for (const { x, y, width, height } of changed) {
        const left = Math.floor((x - 1) * k), top = Math.floor((y - 1) * k);
        ctx.rect(left, top, Math.ceil((x + width + 1) * k) - left, Math.ceil((y + height + 1) * k) - top);
      }
      ctx.clip();
    }
    // The whole canvas, so the last column and row of pixels, which the board
    // covers only in part, are as green as the rest whatever was there.
    ctx.fillStyle = kGreen;
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    ctx.setTransform(k, 0, 0, k, 0, 0);
    ctx.imageSmoothingEnabled = true;
    for (const item of scene) item.draw();
    ctx.restore();
    this.placeFlyer();
  }

  // The board's pictures in the order they are drawn, each with a key that
  // changes whenever its picture does and the board area it covers.
  private scene(): SceneItem[] {
    const scene: SceneItem[] = [];
    if (!this.state) return scene;
    const ctx = this.ctx;
    const card = (key: string, x: number, y: number, code: number) => {
      scene.push({ key: `${key}:${x},${y}:${code}`, x, y, width: PictureWidth, height: PictureHeight,
        draw: () => this.card(ctx, x, y, code) });
    };
    const stroke = (key: string, colour: string, x: number, y: number, width: number, height: number) => {
      scene.push({ key: `${key}:${x},${y}:${colour}`, x: x - 1.5, y: y - 1.5, width: width + 3, height: height + 3,
        draw: () => {
          ctx.lineWidth = 3;
          ctx.lineCap = "square";
          ctx.lineJoin = "miter";
          ctx.strokeStyle = colour;
          ctx.strokeRect(x, y, width, height);
        } });
    };
    for (let col = 1; col <= 14; col++) {
      for (let row = 1; row <= 8; row++) {
        let code = this.code(col, row);
        // During a flight the target still shows what it showed before.
        if (this.flight && this.flight.to[0] === col && this.flight.to[1] === row) code = 0;
        if (this.dragged && this.dragged.col === col && this.dragged.row === row) code = 0;
        card("cell", ColX(col), RowY(row), code);
      }
    }
    for (const frame of this.state.frames) {
      stroke("frame", frame.colour, ColX(frame.cell[0]) - 4, RowY(frame.cell[1]) - 3, CardWidth - 5, CardHeight - 2);
    }
    const cursor = this.state.cursor;
    if (cursor) stroke("cursor", kCursor, ColX(cursor[0]) + 1, RowY(cursor[1]) + 1, PictureWidth - 3, PictureHeight - 3);
    if (this.flight && this.dragged) card("flight", this.flight.left, this.flight.top, this.flight.card);
    if (this.dragged) {
      card("dragged", this.dragged.x - PictureWidth / 2, this.dragged.y - PictureHeight / 2,
        this.code(this.dragged.col, this.dragged.row));
    }
    return scene;
  }

  // The flying card on its own canvas, placed at whole device pixels and
  // drawn with the board's transform less that offset, so its pixels are
  // the ones the board would have drawn there. At a whole pixel ratio its
  // place and size are whole CSS pixels too: at half pixels the compositor
  // resamples the layer and the card comes out blurred.
  private placeFlyer(): void {
    const f = this.flight;
    const flyer = this.flyer;
    if (!f || this.dragged) {
      flyer.hidden = true;
      return;
    }
    const k = this.scale * this.ratio;
    const unit = Number.isInteger(this.ratio) ? this.ratio : 1;
    const whole = (v: number) => unit * Math.ceil(v / unit);
    const x = unit * Math.floor((f.left * k) / unit), y = unit * Math.floor((f.top * k) / unit);
    const width = whole(Math.ceil(PictureWidth * k) + unit), height = whole(Math.ceil(PictureHeight * k) + unit);
    if (flyer.width !== width || flyer.height !== height) {
      flyer.width = width;
      flyer.height = height;
      flyer.style.width = `${width / this.ratio}px`;
      flyer.style.height = `${height / this.ratio}px`;
    }
    const ctx = this.flyerCtx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, width, height);
    ctx.setTransform(k, 0, 0, k, -x, -y);
    ctx.imageSmoothingEnabled = true;
    this.card(ctx, f.left, f.top, f.card);
    flyer.style.transform = `translate(${x / this.ratio}px, ${y / this.ratio}px)`;
    flyer.hidden = false;
  }

  private card(ctx: CanvasRenderingContext2D, x: number, y: number, code: number): void {
    const p = this.pictures;
    if (code === 0) {
      ctx.drawImage(p["empty_place"]!, x, y, PictureWidth, PictureHeight);
      return;
    }
    const blanks: [number, string][] = [
      [0x80, this.fourColours ? "four_colour_clubs" : "blank_clubs"],
      [0x40, "blank_spades"],
      [0x20, "blank_hearts"],
      [0x10, this.fourColours ? "four_colour_diamonds" : "blank_diamonds"],
    ];
    for (const [bit, name] of blanks) if (code & bit) ctx.drawImage(p[name]!, x, y, PictureWidth, PictureHeight);
    const rank = code & 15;
    if (rank < 2 || rank > 14) return;
    const letter = " 23456789" + "0BDKA";
    const shown = rank === 10 ? "10" : letter[rank - 1]!;
    ctx.font = "20px sans-serif";
    ctx.textBaseline = "alphabetic";
    const metrics = ctx.measureText(shown);
    const ascent = metrics.fontBoundingBoxAscent, height = ascent + metrics.fontBoundingBoxDescent;
    const tx = rank === 10 ? x + 6 : x + 14, ty = rank === 10 ? y + 28 : y + 26;
    ctx.fillStyle = "#ffffff";
    ctx.fillRect(tx, ty, metrics.width, height);
    ctx.fillStyle = "#0000ff";
    ctx.fillText(shown, tx, ty + ascent);
    if (rank === 13) ctx.drawImage(p["crown"]!, x + 13, y + 20, 16, 13);
  }
}
