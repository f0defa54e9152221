// The keys the menus show beside their entries, named as the window's
// menus name them in either language, and the rules' second page with the
// keys and the verdict line.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { OpenPage, Start } from "./harness.mjs";

let site;
before(async () => { site = await Start(); });
after(async () => { await site?.close(); });

// Every entry of the three menus with the key shown beside it ("" for none).
const ShownKeys = (page) => page.$$eval("#menubar .items [data-item]", (entries) =>
  Object.fromEntries(entries.map((e) => [e.dataset.item, e.querySelector(".key")?.textContent ?? ""])));

describe("the keys beside the menu entries", () => {
  const cases = [
    { locale: "de-DE", keys: { newGame: "Strg+N", quit: "Strg+X", backToWinnable: "Rücktaste", solutionMove: "L" },
      caption: "Neues Spiel" },
    { locale: "en-GB", keys: { newGame: "Ctrl+N", quit: "Ctrl+X", backToWinnable: "Backspace", solutionMove: "L" },
      caption: "New game" },
  ];
  for (const { locale, keys, caption } of cases) {
    test(`${locale}: the window's keys beside the same entries, none beside the others`, async () => {
      const page = await OpenPage(site, { locale });
      const shown = await ShownKeys(page);
      for (const [item, key] of Object.entries(shown)) assert.equal(key, keys[item] ?? "", item);
      // The caption stays the entry's own, the key after it.
      assert.equal(await page.textContent('#menubar [data-item="newGame"]'), caption + keys.newGame);
      assert.equal(await page.textContent('#touchbar [data-item="newGame"]'), caption);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  test("a change of language renames the keys, once each", async () => {
    const page = await OpenPage(site);
    await page.click('#menubar .menu:has([data-item="english"]) > .title');
    await page.click('#menubar [data-item="english"]');
    assert.equal((await ShownKeys(page)).backToWinnable, "Backspace");
    await page.click('#menubar .menu:has([data-item="german"]) > .title');
    await page.click('#menubar [data-item="german"]');
    assert.equal((await ShownKeys(page)).newGame, "Strg+N");
    assert.equal(await page.locator('#menubar [data-item="newGame"] .key').count(), 1);
    await page.context().close();
  });
});

describe("the rules' second page", () => {
  const cases = [
    { locale: "de-DE", toKeys: "Tasten und Lösbarkeit ›", toRules: "‹ Regeln", heading: "  TASTEN\n", rules: "  GROSSE ZEILADE" },
    { locale: "en-GB", toKeys: "Keys and winnability ›", toRules: "‹ Rules", heading: "  KEYS\n", rules: "  GROSSE ZEILADE" },
  ];
  for (const { locale, toKeys, toRules, heading, rules } of cases) {
    test(`${locale}: the corner's button turns to the keys and back; the rules open on their first page`, async () => {
      const page = await OpenPage(site, { locale });
      const Open = async () => {
        await page.click('#menubar .menu:has([data-item="showRules"]) > .title');
        await page.click('#menubar [data-item="showRules"]');
      };
      await Open();
      assert.ok((await page.textContent("#rulesPage")).startsWith(rules));
      assert.equal(await page.textContent("#turnRulesPage"), toKeys);
      await page.click("#turnRulesPage");
      assert.ok(await page.isVisible("#keysPage"));
      assert.ok(!(await page.isVisible("#rulesPage")));
      assert.ok((await page.textContent("#keysPage")).startsWith(heading));
      assert.equal(await page.textContent("#turnRulesPage"), toRules);
      await page.click("#turnRulesPage");
      assert.ok(await page.isVisible("#rulesPage"));
      // A click on the keys' page closes the rules; they open again on the rules.
      await page.click("#turnRulesPage");
      await page.click("#keysPage", { position: { x: 200, y: 100 } });
      assert.ok(!(await page.isVisible("#rules")));
      await Open();
      assert.ok(await page.isVisible("#rulesPage"));
      assert.equal(await page.textContent("#turnRulesPage"), toKeys);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});
