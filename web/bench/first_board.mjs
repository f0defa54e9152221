// First board: from navigation to the first painted board, in fresh
// contexts (no cache, no service worker), median and range of 10.
import { OpenPage, Start } from "../tests/harness.mjs";

const site = await Start();
const times = [];
for (let i = 0; i < 10; i++) {
  const page = await OpenPage(site, { fragment: "#1207:" });
  times.push(await page.evaluate(() => performance.getEntriesByName("first-board")[0].startTime));
  await page.context().close();
}
await site.close();
times.sort((a, b) => a - b);
console.log(`first board: median ${((times[4] + times[5]) / 2).toFixed(1)} ms, ` +
  `min ${times[0].toFixed(1)} ms, max ${times[9].toFixed(1)} ms (10 fresh contexts)`);
