import { Start, OpenPage, State } from "./harness.mjs";
const site = await Start();
for (const game of [5]) {
  const page = await OpenPage(site, { fragment: `#${game}:`, reducedMotion: "reduce" });
  page.on("console", (m) => console.log("console:", m.text()));
  const line = () => page.textContent("#verdict");
  await page.waitForFunction(() => !document.getElementById("verdict").textContent.startsWith("Prüfe"), null, { timeout: 10000 });
  console.log(game, await line());
  for (let i = 0; i < 250; i++) {
    await page.keyboard.press("t");
    const t0 = Date.now();
    await page.waitForFunction(() => !document.getElementById("verdict").textContent.startsWith("Prüfe"), null, { timeout: 10000 });
    const l = await line();
    if (l.startsWith("Nicht") || l.startsWith("Keine")) { console.log(game, i + 1, l); (await import("node:fs")).writeFileSync("/tmp/lost.txt", await page.evaluate(() => location.hash)); break; }
  }
  console.log(page.errors);
  await page.context().close();
}
await site.close();
