'use strict';

const {once} = require('node:events');
const fs = require('node:fs');
const zlib = require('node:zlib');
const {Browser} = require('./browser');

/**
 * Runs in the page before its own scripts. It gives the game a clock that starts only once a test is watching, and
 * that slows down with the frames, so that a busy machine does not run out of time.
 */
function installHarness() {
    const LONGEST_FRAME = 100;
    const realNow = performance.now.bind(performance);
    const harness = window.harness = {now: 0, skipPerFrame: 0, watched: false};
    let lastFrame = realNow();
    const isRunning = () => harness.watched && window.zendrill;
    performance.now = () => harness.now + (isRunning() ? Math.min(realNow() - lastFrame, LONGEST_FRAME) : 0);

    harness.stageSize = () => JSON.parse(zendrill.ccall('probeStageSize', 'string'));

    // Positions are those of the objects' centres, in the page's units. A stage of another shape than the canvas is
    // drawn in the middle of it, as large as it fits.
    harness.stage = () => {
        if (!window.zendrill) return [];
        const box = canvas.getBoundingClientRect();
        const [width, height] = harness.stageSize();
        const fit = Math.min(canvas.width / width, canvas.height / height);
        const corner = [canvas.width - width * fit, canvas.height - height * fit].map((room) => Math.ceil(room / 2 - 0.5));
        const scale = box.width / canvas.width;
        return JSON.parse(zendrill.ccall('probeStage', 'string')).map((node) => ({
            ...node,
            x: box.x + (corner[0] + node.x * fit) * scale,
            y: box.y + (corner[1] + node.y * fit) * scale,
        }));
    };

    (function tick() {
        harness.now = performance.now() + harness.skipPerFrame;
        lastFrame = realNow();
        requestAnimationFrame(tick);
    })();

    // The patience is in the game's time, so it does not depend on the machine either.
    harness.until = async (condition, values, skipPerFrame) => {
        const PATIENCE = 120_000;
        const deadline = harness.now + PATIENCE;
        Object.assign(harness, {skipPerFrame, watched: true});
        try {
            for (; harness.now < deadline; await new Promise(requestAnimationFrame)) {
                const result = condition(harness.stage(), ...values);
                if (result) return result;
                if (cover.className === 'stopped') break;
            }
        } finally {
            harness.skipPerFrame = 0;
        }
        const shown = harness.stage().map((node) => node.text || node.art).filter(Boolean);
        throw `Never came true: ${condition} with ${JSON.stringify(values)}. Shown: ${cover.innerText} ${shown.join(', ')}`;
    };
}

/** The game's page in a browser, as a player sees and handles it. */
class Page {
    /** Every error that the browser's console has shown. */
    errors = [];

    /** The page closes with the test. `setUp` runs in it before anything else. */
    static async open(test, url, {width = 1024, height = 768, density = 1, touch = false, setUp} = {}) {
        const browser = await Browser.open();
        test.after(() => browser.close());
        const page = new Page(browser, touch);
        for (const domain of ['Page', 'Runtime', 'Log']) await browser.send(`${domain}.enable`);
        await browser.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: density, mobile: touch});
        await browser.send('Emulation.setTouchEmulationEnabled', {enabled: touch});
        for (const script of [installHarness, setUp].filter(Boolean))
            await browser.send('Page.addScriptToEvaluateOnNewDocument', {source: `(${script})()`});
        await Promise.all([once(browser, 'Page.loadEventFired'), browser.send('Page.navigate', {url})]);
        return page;
    }

    constructor(browser, touch) {
        this.browser = browser;
        this.touch = touch;
        browser.on('Runtime.exceptionThrown', ({exceptionDetails: {exception, text}}) =>
            this.errors.push(exception?.description ?? text));
        browser.on('Runtime.consoleAPICalled', ({type, args}) => type === 'error' && this.errors.push(args[0].value));
        browser.on('Log.entryAdded', ({entry}) => entry.level === 'error' && this.errors.push(`${entry.text} ${entry.url}`));
    }

    /** Asks `condition(nodes, ...values)` in the page on every frame, and gives its first answer that is true. */
    until(condition, values = [], skipPerFrame = 0) {
        return this.browser.evaluate(`(...rest) => harness.until(${condition}, ...rest)`, values, skipPerFrame);
    }

    /** Waits for the topmost object whose frame's name begins so. */
    art(prefix) {
        return this.until((nodes, prefix) => nodes.findLast((node) => node.art.startsWith(prefix)), [prefix]);
    }

    /** Hurries on, by so many milliseconds a frame, until the game's clock shows less than `time`, such as "01:00". */
    skipUntilBelow(time, skipPerFrame) {
        return this.until((nodes, time) => nodes.some(({text}) => /^\d\d:\d\d$/.test(text) && text < time), [time], skipPerFrame);
    }

    /** Lets so much of the game's time pass. */
    async play(seconds) {
        const end = await this.browser.evaluate(() => harness.now) + seconds * 1000;
        await this.until((_, end) => harness.now >= end, [end]);
    }

    /** `action` is "down", "move" or "up", of the mouse or of a finger. The game has seen it when this ends. */
    async pointer(action, {x, y}) {
        if (this.touch) {
            const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[action];
            await this.browser.send('Input.dispatchTouchEvent', {type, touchPoints: action === 'up' ? [] : [{x, y}]});
        } else {
            const type = {down: 'mousePressed', move: 'mouseMoved', up: 'mouseReleased'}[action];
            if (action === 'down') await this.browser.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x, y});
            await this.browser.send('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
        }
        await this.play(0.05);
    }

    async press(point) {
        await this.pointer('down', point);
        await this.pointer('up', point);
    }

    /** The colour shown at a point of the page, as [red, green, blue]. */
    async pixel({x, y}) {
        const clip = {x: Math.round(x), y: Math.round(y), width: 1, height: 1, scale: 1};
        const png = Buffer.from((await this.browser.send('Page.captureScreenshot', {clip})).data, 'base64');
        const compressed = [];
        for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at))
            if (png.toString('latin1', at + 4, at + 8) === 'IDAT') compressed.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
        // The first pixel has nothing before or above it to be filtered against, so it follows its line's filter byte.
        return [...zlib.inflateSync(Buffer.concat(compressed)).subarray(1, 4)];
    }

    /** With ZENDRILL_SHOTS naming a folder, saves a picture of the page there. */
    async shot(name) {
        if (!process.env.ZENDRILL_SHOTS) return;
        const {data} = await this.browser.send('Page.captureScreenshot');
        fs.writeFileSync(`${process.env.ZENDRILL_SHOTS}/${name}.png`, data, 'base64');
    }
}

module.exports = {Page};
