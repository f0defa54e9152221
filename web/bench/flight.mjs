// Frame times during a card's flight: the interval between painted frames
// and the painting itself, over 40 hint moves with the flight on, on the
// designed window's size and on a 4K screen. Headless Chromium composites
// without a GPU, so the large canvas's intervals are the compositor's.
import { OpenPage, Start } from "../tests/harness.mjs";

const report = (name, values) => {
  values.sort((a, b) => a - b);
  const at = (q) => values[Math.min(values.length - 1, Math.floor(q * values.length))];
  console.log(`${name}: n ${values.length}, median ${at(0.5).toFixed(2)} ms, p99 ${at(0.99).toFixed(2)} ms, max ${values.at(-1).toFixed(2)} ms, over 20 ms: ${values.filter((v) => v > 20).length}`);
};

const site = await Start();
for (const [label, viewport, deviceScaleFactor] of [
  ["1000 x 760", { width: 1000, height: 760 }, 1],
  ["1920 x 1080 at 2x", { width: 1920, height: 1080 }, 2],
]) {
  const page = await OpenPage(site, { fragment: "#1207:", viewport, deviceScaleFactor });
  const intervals = [], paints = [];
  for (let i = 0; i < 40; i++) {
    await page.keyboard.press("t");
    await page.waitForFunction(() => !window.zeilade.board.flightRunning());
    const { stamps, times } = await page.evaluate(() => ({ stamps: [...window.zeilade.board.frameStamps], times: [...window.zeilade.board.frameTimes] }));
    for (let k = 1; k < stamps.length; k++) intervals.push(stamps[k] - stamps[k - 1]);
    paints.push(...times);
  }
  await page.context().close();
  report(`${label}: frame interval`, intervals);
  report(`${label}: paint`, paints);
}
await site.close();
