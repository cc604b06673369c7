'use strict';

const {spawn} = require('node:child_process');
const {EventEmitter, once} = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const FLAGS = [
    '--headless', '--remote-debugging-pipe', '--no-first-run', '--mute-audio', '--disable-dev-shm-usage',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-watchdog', '--disable-hang-monitor',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--no-proxy-server', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
];

/** One tab of a headless Chromium, driven through the DevTools protocol. It emits the protocol's events. */
class Browser extends EventEmitter {
    #profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zendrill-browser-'));
    #process = spawn(process.env.CHROMIUM ?? 'chromium', [...FLAGS, `--user-data-dir=${this.#profile}`],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
    #ended = once(this.#process, 'close');
    #lastId = 0;
    #session;

    static async open() {
        const browser = new Browser();
        const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank'});
        browser.#session = (await browser.send('Target.attachToTarget', {targetId, flatten: true})).sessionId;
        return browser;
    }

    constructor() {
        super();
        let unread = '';
        this.#process.stdio[3].on('error', () => {});
        this.#process.stdio[4].setEncoding('utf8').on('data', (text) => {
            const messages = (unread + text).split('\0');
            unread = messages.pop();
            for (const message of messages.map((each) => JSON.parse(each)))
                this.emit(message.method ?? `answer ${message.id}`, message.params ?? message);
        });
    }

    async send(method, params = {}) {
        const id = ++this.#lastId;
        this.#process.stdio[3].write(JSON.stringify({id, method, params, sessionId: this.#session}) + '\0');
        const [answer] = await Promise.race([once(this, `answer ${id}`), this.#ended]);
        if (!answer?.result) throw new Error(`${method}: ${answer?.error?.message ?? 'Chromium has ended'}`);
        return answer.result;
    }

    /** Calls the function in the page, and gives what it returns or resolves to. */
    async evaluate(action, ...values) {
        const expression = `(${action})(...${JSON.stringify(values)})`;
        const {result, exceptionDetails} =
            await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
        if (exceptionDetails) throw new Error(result.description ?? result.value);
        return result.value;
    }

    /** Chromium ends when its pipe does, so it cannot outlive a test that is killed either. */
    async close() {
        this.#process.stdio[3].end();
        await this.#ended;
        fs.rmSync(this.#profile, {recursive: true, force: true, maxRetries: 10});
    }
}

module.exports = {Browser};
