// Opens a page in headless Chromium through playwright-core, as a reader
// would: waits until it has drawn, screenshots the viewport, drags across
// the picture, screenshots again, and reports what the page logged.
// Usage: node page_in_browser.js PAGE.html OUT_DIR
"use strict";
const path = require("path");
const fs = require("fs");
const { chromium } = require(process.env.PLAYWRIGHT_CORE || "playwright-core");

(async () => {
  const [page, out] = process.argv.slice(2);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync"],
  });
  const problems = [];
  const requests = [];
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 700 }, deviceScaleFactor: 1 });
    const tab = await context.newPage();
    tab.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") problems.push(m.type() + ": " + m.text()); });
    tab.on("pageerror", (e) => problems.push("exception: " + e.message));
    tab.on("request", (r) => { if (!r.url().startsWith("file:")) requests.push(r.url()); });
    await tab.goto("file://" + path.resolve(page));
    await tab.waitForSelector("body[data-ready=true]", { timeout: 20000 });
    const canvas = await tab.evaluate(() => {
      const c = document.getElementById("canvas");
      return { width: c.width, height: c.height };
    });
    await tab.screenshot({ path: path.join(out, "before.png") });
    const frames = async () => Number(await tab.evaluate(() => document.body.dataset.frames));
    const drawn = await frames();
    await tab.mouse.move(300, 300);
    await tab.mouse.down();
    for (let x = 300; x <= 420; x += 20) await tab.mouse.move(x, 300 + (x - 300) / 4);
    await tab.mouse.up();
    await tab.waitForFunction((n) => Number(document.body.dataset.frames) > n, drawn, { timeout: 10000 });
    await tab.screenshot({ path: path.join(out, "after.png") });
    fs.writeFileSync(path.join(out, "report.json"), JSON.stringify({ canvas, problems, requests }));
  } finally {
    await browser.close();
  }
})().catch((e) => { console.error(e && e.stack || String(e)); process.exit(1); });
