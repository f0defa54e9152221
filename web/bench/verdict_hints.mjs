// The verdict line's answer time for the positions met playing T from the
// deal, games 1-20: from the key to the first answer, each position once.
// "Prüfe weiter …" is an answer: the first search left the position open
// and the line says so while the search thinks on.
import { OpenPage, Start } from "../tests/harness.mjs";

const site = await Start();
const times = [];
const kinds = {};
for (let game = 1; game <= 20; game++) {
  const page = await OpenPage(site, { fragment: `#${game}:`, reducedMotion: "reduce" });
  for (let move = 0; move < 400; move++) {
    const ms = await page.evaluate(() => new Promise((resolve) => {
      const line = document.getElementById("verdict");
      const start = performance.now();
      const settled = () => line.textContent !== "" &&
        (!line.textContent.startsWith("Prüfe") || line.textContent.startsWith("Prüfe weiter"));
      const look = () => (settled() ? resolve(performance.now() - start) : setTimeout(look, 2));
      look();
    }));
    const text = await page.textContent("#verdict");
    times.push(ms);
    const kind = text.split(" ")[0];
    kinds[kind] = (kinds[kind] ?? 0) + 1;
    const before = await page.evaluate(() => window.zeilade.state.moves);
    await page.evaluate(() => document.dispatchEvent(new KeyboardEvent("keydown", { key: "t", bubbles: true })));
    const after = await page.evaluate(() => window.zeilade.state.moves);
    // No move left, the game won, or a message shown: the line of T ends.
    if (after === before || (await page.evaluate(() => window.zeilade.state.finished))) break;
    await page.evaluate(() => document.getElementById("message").open && document.getElementById("message").close());
  }
  await page.context().close();
}
await site.close();
times.sort((a, b) => a - b);
const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
console.log(`verdict after T, games 1-20: ${times.length} positions, median ${at(0.5).toFixed(0)} ms, ` +
  `p99 ${at(0.99).toFixed(0)} ms, max ${times.at(-1).toFixed(0)} ms, within 0.5 s: ` +
  `${((100 * times.filter((t) => t <= 500).length) / times.length).toFixed(1)} %; lines ${JSON.stringify(kinds)}`);
