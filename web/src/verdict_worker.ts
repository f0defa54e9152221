// The verdict's Web Worker: the solver's module of its own, one search at a
// time, run to its end inside the call. The page ends this worker to stop a
// search and starts a fresh one.
export {};

interface VerdictModule {
  _zv_create(): number;
  _zv_position(h: number, snapshot: number): number;
  _zv_solution_move(h: number): number;
  _zv_take_back(h: number): number;
  _malloc(size: number): number;
  _free(pointer: number): void;
  UTF8ToString(pointer: number): string;
  stringToUTF8(text: string, pointer: number, size: number): void;
  lengthBytesUTF8(text: string): number;
}

type VerdictRequest =
  | { id: number; type: "init"; module: WebAssembly.Module }
  | { id: number; type: "position"; snapshot: string }
  | { id: number; type: "solutionMove" }
  | { id: number; type: "takeBack" };

const scope = self as unknown as DedicatedWorkerGlobalScope;
// The page posts the compiled module first, though maybe after a request.
let init: (compiled: WebAssembly.Module) => void = () => undefined;
const ready = new Promise<WebAssembly.Module>((resolve) => { init = resolve; }).then(Load);

async function Load(compiled: WebAssembly.Module) {
  const factory = (await import("./zeilade_verdict.mjs" as string)).default as (o: object) => Promise<VerdictModule>;
  const m = await factory({
    // The page compiled the module once; each fresh worker only instantiates it.
    instantiateWasm(imports: WebAssembly.Imports, receive: (i: WebAssembly.Instance) => void) {
      void WebAssembly.instantiate(compiled, imports).then(receive);
      return {};
    },
  });
  return { m, handle: m._zv_create() };
}

// Messages are answered strictly in turn, so a request made while a search
// runs is answered once that search has ended.
let queue: Promise<void> = Promise.resolve();
scope.onmessage = (event: MessageEvent<VerdictRequest>) => {
  const request = event.data;
  if (request.type === "init") {
    init(request.module);
    return;
  }
  queue = queue.then(async () => {
    const { m, handle } = await ready;
    let answer: number;
    if (request.type === "position") {
      const size = m.lengthBytesUTF8(request.snapshot) + 1;
      const pointer = m._malloc(size);
      m.stringToUTF8(request.snapshot, pointer, size);
      answer = m._zv_position(handle, pointer);
      m._free(pointer);
    } else if (request.type === "solutionMove") {
      answer = m._zv_solution_move(handle);
    } else {
      answer = m._zv_take_back(handle);
    }
    scope.postMessage({ id: request.id, type: request.type, result: JSON.parse(m.UTF8ToString(answer)) });
  });
};
