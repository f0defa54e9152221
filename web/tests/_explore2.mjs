import { Start, OpenPage, State } from "./harness.mjs";
const site = await Start();
const page = await OpenPage(site, { fragment: `#1207:`, reducedMotion: "reduce" });
page.on("console", (m) => console.log("console:", m.text()));
page.on("requestfailed", (r) => console.log("failed:", r.url()));
page.on("worker", (w) => console.log("worker:", w.url()));
await new Promise((r) => setTimeout(r, 3000));
console.log(await page.textContent("#verdict"), page.errors);
await site.close();
