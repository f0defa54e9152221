// The page's weight: every file of build/web (all of them are fetched on the
// first visit, the service worker keeps them all), raw and gzipped (-9).
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { kSite } from "../tests/harness.mjs";

const rows = [];
const walk = (folder) => {
  for (const name of readdirSync(folder)) {
    const file = path.join(folder, name);
    if (statSync(file).isDirectory()) walk(file);
    else {
      const bytes = readFileSync(file);
      rows.push([path.relative(kSite, file), bytes.length, gzipSync(bytes, { level: 9 }).length]);
    }
  }
};
walk(kSite);
rows.sort((a, b) => b[2] - a[2]);
for (const [name, raw, gz] of rows) console.log(`${name.padEnd(34)} ${String(raw).padStart(8)} ${String(gz).padStart(8)}`);
const sum = (i) => rows.reduce((s, r) => s + r[i], 0);
console.log(`${"all".padEnd(34)} ${String(sum(1)).padStart(8)} ${String(sum(2)).padStart(8)} bytes (raw, gzipped)`);
