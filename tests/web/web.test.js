// Plays the site that the preset "web-test" builds, served by the stand-in. tests/CMakeLists.txt sets the variables.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync, spawn} = require('node:child_process');
const {once} = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const {test} = require('node:test');
const zlib = require('node:zlib');
const {Page} = require('./page');

const {ZENDRILL_SERVER_PROGRAM: SERVER, ZENDRILL_WEB_BUILD: BUILD} = process.env;
const SITE = path.join(BUILD, 'site');
const STUDENT = 'mia';
const BUDDY = 'leo';

function buildSetting(name) {
    return fs.readFileSync(path.join(BUILD, 'CMakeCache.txt'), 'utf8').match(`\nZENDRILL_${name}:\\w+=(.+)`)[1];
}

/** A stand-in that ends with the test, and takes the page's games as the student's. */
async function startServer(test) {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'zendrill-server-'));
    const password = execFileSync(SERVER, ['--data', data, 'add-user', STUDENT], {encoding: 'utf8'}).trim();
    const server = spawn(SERVER, ['--data', data, '--port', '0', '--site', SITE, '--anonymous', STUDENT], {
        env: {...process.env, ZENDRILL_INTEGRITY: buildSetting('INTEGRITY')},
        stdio: ['ignore', 'pipe', 'ignore'],
    });
    const ended = once(server, 'close');
    test.after(async () => {
        server.kill();
        await ended;
        fs.rmSync(data, {recursive: true});
    });
    const [line] = await once(readline.createInterface(server.stdout), 'line');
    const url = line.split(' ').pop();

    const ask = async (address, request) => {
        const response = await fetch(url + address, request);
        assert.ok(response.ok, `${address}: HTTP status ${response.status}`);
        return response.json();
    };
    const send = (address, body, method = 'POST') =>
        ask(address, {method, headers: {'Content-Type': 'application/json'}, body: JSON.stringify(body)});
    const signIn = async (username, password) => {
        const {access_token: token} = await send('/oauth/token', {grant_type: 'password', username, password});
        return {token, id: (await ask(`/tokens/setup?auth_token=${token}`)).id};
    };
    const student = await signIn(STUDENT, password);
    const login = `?auth_token=${student.token}`;
    const challenges = () => ask(`/api/users/${student.id}/challenges${login}`);

    /** A buddy challenges the student with a game of no words, and this gives the challenge's id. */
    const openChallenge = async () => {
        const buddy = await signIn(BUDDY, execFileSync(SERVER, ['--data', data, 'add-user', BUDDY], {encoding: 'utf8'}).trim());
        const auth_token = buddy.token;
        await send(`/api/users/${buddy.id}/friend_requests`, {auth_token, friend_id: student.id});
        await send(`/api/users/${student.id}/friend_requests/${buddy.id}`, {auth_token: student.token}, 'PUT');
        const game = await send('/api/games', {auth_token, competition_id: 1, user_id: buddy.id});
        await send(`/api/games/${game.id}/activate`, {auth_token});
        const [multiplier, constant, mask, , addend] = buildSetting('INTEGRITY').split(',').map(Number);
        const checksum = (((Math.imul(game.id, multiplier) ^ constant) & mask) >>> 0).toString(16);
        const pretzel = Buffer.from(String(addend | 0)).toString('base64');
        const log = Buffer.from('[]').toString('base64');
        await send(`/api/games/${game.id}/finalise`,
                   {auth_token, score: 0, gtc: 0, dtc: 0, top_word: [], words_right: [], log, checksum, pretzel});
        await send(`/api/users/${buddy.id}/challenges/play`, {auth_token, challenge: {challengee_id: student.id, game_id: game.id}});
        return (await challenges()).find(({challengerId}) => challengerId === buddy.id).id;
    };
    return {url, userId: student.id, topScores: () => ask(`/api/users/${student.id}/top_scores${login}`), challenges,
            openChallenge};
}

/** The three-letter words that the letters make, each letter used once. */
function wordsOf(letters) {
    const read = (name) => fs.readFileSync(path.join(__dirname, '../../assets/words', name), 'utf8').toUpperCase().split('\n');
    const banned = new Set(read('banned.txt'));
    return read('dictionary.txt').filter((word) => word.length === 3 && new Set(word).size === 3 && !banned.has(word) &&
                                                   [...word].every((letter) => letters.includes(letter)));
}

/** Presses Start and waits for the game's clock to run. Gives the tray, and the board's tiles by their letters. */
async function startGame(page, clockAtStart) {
    await page.until(() => cover.className === 'lifted');
    await page.press(await page.art('ZDStartView.StartBtn'));
    await page.skipUntilBelow(clockAtStart, 100);
    const tiles = await page.until((nodes) => nodes.filter((node) => node.class === 'Tile'));
    const byLetter = tiles.map((tile) => [tile.art.charAt('Tile'.length), tile]);
    return {tiles: Object.fromEntries(byLetter), tray: await page.art('DragBacking')};
}

/** Sees the tile follow the pointer on the way too, so that a tile put in the tray some other way fails. */
async function dragToTray(page, tile, tray, slot = 0) {
    const end = {x: tray.x + 80 * slot, y: tray.y};
    const halfWay = {x: (tile.x + end.x) / 2, y: (tile.y + end.y) / 2};
    const isNear = (nodes, name, {x, y}, across) =>
        nodes.some((node) => node.art.startsWith(name) && Math.abs(node.x - x) < across && Math.abs(node.y - y) < 30);
    const name = tile.art.replace(/\d+$/, '');

    await page.pointer('down', tile);
    await page.pointer('move', {x: tile.x, y: tile.y + 20});
    await page.pointer('move', halfWay);
    await page.until(isNear, [name, halfWay, 30]);
    await page.pointer('move', end);
    await page.pointer('up', end);
    await page.play(0.5);
    await page.until(isNear, [name, tray, 300]);
}

/** Drags the word's tiles to the tray and marks it. Once it is listed, clears the tray. */
async function playWord(page, {tiles, tray}, word) {
    for (const [slot, letter] of [...word].entries()) await dragToTray(page, tiles[letter], tray, slot);
    await page.press(await page.art('MarkBtn'));
    await page.until((nodes, word) => nodes.some((node) => node.text.toUpperCase() === word), [word]);
    await page.press(await page.art('ClearBtn'));
    await page.play(0.7);
}

/** The score is the game screen's first text that is a number. */
async function shownScore(page) {
    return Number(await page.until((nodes) => nodes.find(({text}) => /^\d+$/.test(text))?.text));
}

/** Reloads the page, and says whether the browser asked first. If it did, the player stays. */
async function reloadAsks(page) {
    const asked = once(page.browser, 'Page.javascriptDialogOpening');
    const loaded = once(page.browser, 'Page.loadEventFired');
    const reloading = page.browser.send('Page.reload');
    const [dialog] = await Promise.race([asked, loaded]);
    const asks = dialog.type === 'beforeunload';
    if (asks) await page.browser.send('Page.handleJavaScriptDialog', {accept: false});
    await reloading;
    return asks;
}

/** Runs in the page: keeps the bodies of its requests for a new game in `newGames`, anew on each load. */
function recordNewGames() {
    const fetchFirst = window.fetch;
    window.newGames = [];
    window.fetch = (url, request, ...rest) => {
        if (String(url).endsWith('/api/games')) newGames.push(JSON.parse(new TextDecoder().decode(request.body)));
        return fetchFirst(url, request, ...rest);
    };
}

/** The letters of the board's tiles, in order, once there are any. */
function boardLetters(page) {
    return page.until((nodes) => nodes.filter((node) => node.class === 'Tile')
                                      .map((tile) => tile.art.charAt('Tile'.length)).sort().join(''));
}

async function expectNoErrors(page) {
    assert.deepEqual(page.errors, []);
    assert.equal(await page.browser.evaluate(() => zendrill.ccall('probeErrorCount', 'number')), 0);
}

test('a competition game is played by mouse from the loading screen to the end, saved, and started afresh', async (t) => {
    const server = await startServer(t);
    const page = await Page.open(t, `${server.url}/?baseURL=site&userId=${server.userId}&currentRound=1&gameLength=60`);
    await page.art('LoadingImage');
    assert.ok(await page.browser.evaluate(() => progress.value > 0 && !zendrill.SDL2?.audioContext));

    const board = await startGame(page, '01:00');
    await page.until(() => zendrill.SDL2.audioContext.state === 'running');
    await playWord(page, board, wordsOf(Object.keys(board.tiles))[0]);
    await page.shot('mouse-game');
    // Leaving would lose the game, and the player who stays plays on.
    assert.equal(await reloadAsks(page), true);

    await page.skipUntilBelow('00:04', 1000);
    await page.art('ZDEndView.EndPopupContinue');
    const scores = await server.topScores();
    assert.ok(scores.length === 1 && scores[0] > 0, `The server has the scores [${scores}]`);
    await page.until((nodes, score) => nodes.some(({text}) => text.split(/\s/).includes(score)), [String(scores[0])]);

    await page.play(3);
    await page.shot('mouse-end');
    await page.press(await page.art('ZDEndView.EndPopupContinue'));
    await page.art('ZDStartView.StartBtn');
    await expectNoErrors(page);
    assert.equal(await reloadAsks(page), false);
});

/**
 * Holds every request to an address of the pattern on its way out, and lets it through, answers it with an error
 * ('refuse' with a 500, 'unauthorized' with a 401), or keeps it unanswered, as `held.fate` says. `held.bodies` are those
 * that the page sent.
 */
async function holdRequests(page, urlPattern, fate = 'pass') {
    const held = {fate, bodies: []};
    await page.browser.send('Fetch.enable', {patterns: [{urlPattern}]});
    page.browser.on('Fetch.requestPaused', ({requestId, request}) => {
        held.bodies.push(request.postData);
        if (held.fate === 'pass') page.browser.send('Fetch.continueRequest', {requestId});
        if (held.fate === 'refuse') page.browser.send('Fetch.fulfillRequest', {requestId, responseCode: 500});
        if (held.fate === 'unauthorized') page.browser.send('Fetch.fulfillRequest', {requestId, responseCode: 401});
    });
    return held;
}

/** Whether a text shown holds `text`. It needs nothing around it, so that `page.until` can run it in the page. */
function showsText(nodes, text) {
    return nodes.some((node) => node.text.includes(text));
}

test('a competition game whose save fails is kept, and Retry saves it once, however the save failed', async (t) => {
    const server = await startServer(t);
    const page = await Page.open(t, `${server.url}/?baseURL=site&userId=${server.userId}&gameLength=20`);
    const saves = await holdRequests(page, '*/api/games/*/finalise*');
    const setOffline = (offline) => page.browser.send('Network.emulateNetworkConditions',
        {offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    await page.browser.send('Network.enable');

    // Each failure, and how the page tells it. An unanswered save is given up at the app's time-out, so time hurries.
    const failures = [
        {name: 'offline', fate: 'pass', text: 'No Internet connection', hurry: 0, set: () => setOffline(true)},
        {name: 'refused', fate: 'refuse', text: 'Could not save your score', hurry: 0},
        {name: 'unanswered', fate: 'hold', text: 'No Internet connection', hurry: 1000},
    ];
    for (const [game, failure] of failures.entries()) {
        await startGame(page, '00:20');
        await failure.set?.();
        saves.fate = failure.fate;
        saves.bodies = [];
        await page.skipUntilBelow('00:02', 1000);
        await page.until(showsText, [failure.text], failure.hurry);
        const retry = await page.art('retryBtn');
        await page.shot(`save-${failure.name}`);
        assert.equal((await server.topScores()).length, game, failure.name);
        // Leaving now would lose the finished game as surely as leaving it mid-game.
        assert.equal(await reloadAsks(page), true, failure.name);

        await setOffline(false);
        saves.fate = 'pass';
        await page.press(retry);
        await page.art('ZDEndView.EndPopupContinue');
        assert.equal((await server.topScores()).length, game + 1, failure.name);
        assert.ok(saves.bodies.length === 2 && saves.bodies[0] === saves.bodies[1],
                  `${failure.name}: the page sent ${saves.bodies}`);
        await page.play(3);
        await page.press(await page.art('ZDEndView.EndPopupContinue'));
    }
    // The browser tells of two of the failures itself, and the app reports the server's error, as it does any.
    const [offline, refused, ...others] = page.errors;
    assert.match(offline, /ERR_INTERNET_DISCONNECTED .*\/finalise$/);
    assert.match(refused, /status of 500 .*\/finalise$/);
    assert.deepEqual(others, []);
    assert.equal(await page.browser.evaluate(() => zendrill.ccall('probeErrorCount', 'number')), 1);
});

// A school site's session can lapse during a game, and the page cannot sign its player in again.
test('a save refused with 401 waits for Retry, and OK on a new game refused with 401 leads on to the next', async (t) => {
    const LOGGED_OUT = 'You are no longer logged in';
    const server = await startServer(t);
    const address = `${server.url}/?baseURL=site&userId=${server.userId}&gameLength=20`;
    const page = await Page.open(t, address);
    const saves = await holdRequests(page, '*/api/games/*/finalise*', 'unauthorized');
    await startGame(page, '00:20');
    await page.skipUntilBelow('00:02', 1000);
    await page.until(showsText, [LOGGED_OUT]);
    const retry = await page.art('retryBtn');
    await page.art('okBtn');
    await page.shot('save-unauthorized');
    assert.equal(await reloadAsks(page), true);
    assert.equal((await server.topScores()).length, 0);

    saves.fate = 'pass';
    await page.press(retry);
    await page.art('ZDEndView.EndPopupContinue');
    assert.equal((await server.topScores()).length, 1);
    assert.ok(saves.bodies.length === 2 && saves.bodies[0] === saves.bodies[1], `the page sent ${saves.bodies}`);
    assert.equal(await reloadAsks(page), false);

    // Nothing of a new game is lost, so nothing is kept: OK starts the next.
    const again = await Page.open(t, address);
    const newGames = await holdRequests(again, '*/api/games', 'unauthorized');
    assert.equal(await reloadAsks(again), false);
    await again.until(showsText, [LOGGED_OUT]);
    await again.shot('new-game-unauthorized');
    newGames.fate = 'pass';
    await again.press(await again.art('okBtn'));
    await again.art('ZDStartView.StartBtn');
    await again.shot('after-new-game-unauthorized');
    assert.equal(newGames.bodies.length, 2);
    assert.equal(await reloadAsks(again), false);
});

test('a challenge whose report fails is kept until it is through or the player gives it up', async (t) => {
    const REPORT_FAILED = 'Could not save your challenge score';
    // In seconds: the page's input library counts a press so soon after the last, and near it, as a double click's.
    const DOUBLE_CLICK_TIME = 0.5;
    /** A page on a challenge of its own, at the failure of the challenge's report. */
    const playChallenge = async () => {
        const server = await startServer(t);
        const challenge = await server.openChallenge();
        const page = await Page.open(t, `${server.url}/?baseURL=site&userId=${server.userId}&challengeId=${challenge}&gameLength=20`);
        const reports = await holdRequests(page, '*/challenges/play*', 'refuse');
        await startGame(page, '00:20');
        await page.skipUntilBelow('00:02', 1000);
        await page.until(showsText, [REPORT_FAILED]);
        return {server, page, reports};
    };
    const state = async (server) => (await server.challenges())[0].state;

    // Leaving would lose the answer until Retry has it through, however often the server refuses it.
    let {server, page, reports} = await playChallenge();
    assert.equal(await reloadAsks(page), true);
    await page.shot('report-refused');
    // The server refuses two Retries, and takes the third.
    const RETRY_REFUSED = [true, true, false];
    for (const refused of RETRY_REFUSED) {
        reports.fate = refused ? 'refuse' : 'pass';
        // A refusal brings the popup back under the pointer. A press there within the double-click time would be a
        // double click's second, which the page drops when the first click has brought up what lies there.
        await page.play(DOUBLE_CLICK_TIME);
        await page.press(await page.art('retryBtn'));
        // The saving popup shows until the answer comes.
        await page.until((nodes, failed, refused) => nodes.some(({text}) => text.includes(failed)) === refused &&
                                                     !nodes.some(({text}) => text.includes('Please wait')),
                         [REPORT_FAILED, refused]);
    }
    assert.equal(reports.bodies.length, 1 + RETRY_REFUSED.length);
    assert.deepEqual((await server.challenges()).map(({state}) => state), ['game_over']);
    assert.equal(await reloadAsks(page), false);

    // OK gives the answer up: Continue goes on at once, and the report is never sent again.
    ({server, page, reports} = await playChallenge());
    await page.press(await page.art('okBtn'));
    await page.play(3);
    await page.press(await page.art('ZDEndView.EndPopupContinue'));
    await page.art('ZDStartView.StartBtn');
    await page.play(2);
    assert.equal(showsText(await page.browser.evaluate(() => harness.stage()), 'Please wait'), false);
    assert.equal(reports.bodies.length, 1);
    assert.equal(await state(server), 'my_turn');
    assert.equal(await reloadAsks(page), false);
});

test('on a dense tablet the bare address opens a practice game, whose tiles follow a finger', async (t) => {
    const server = await startServer(t);
    const page = await Page.open(t, server.url, {width: 1180, height: 820, density: 2, touch: true});
    const {tiles, tray} = await startGame(page, '03:00');
    await dragToTray(page, Object.values(tiles)[0], tray);
    await page.shot('touch-game');

    const seen = await page.browser.evaluate(() => ({
        pixels: [canvas.width, canvas.height],
        scrolled: scrollY + visualViewport.offsetTop,
        sound: zendrill.SDL2.audioContext.state,
        calls: performance.getEntriesByType('resource').filter(({name}) => name.includes('/api/')).length,
    }));
    assert.deepEqual(seen, {pixels: [2360, 1640], scrolled: 0, sound: 'running', calls: 0});
    await expectNoErrors(page);
    assert.equal(await reloadAsks(page), false, 'A practice game is left at once');
});

test('a game on a tablet goes on when the browser takes WebGL away, drawn again whether it gives it back or not', async (t) => {
    const server = await startServer(t);
    const page = await Page.open(t, server.url, {width: 1180, height: 820, density: 2, touch: true});
    const board = await startGame(page, '03:00');
    const words = wordsOf(Object.keys(board.tiles));
    await playWord(page, board, words.pop());
    // The empty tray looks the same all game.
    const trayShown = await page.pixel(board.tray);

    for (const [givesBack, clock] of [[true, '02:40'], [false, '02:20']]) {
        const score = await shownScore(page);
        await page.browser.evaluate(() => {
            window.lostCanvas = canvas;
            const context = canvas.getContext('webgl2') ?? canvas.getContext('webgl');
            window.webGl = context.getExtension('WEBGL_lose_context');
            webGl.loseContext();
        });
        await page.play(1);
        assert.notDeepEqual(await page.pixel(board.tray), trayShown, 'The canvas is blank without WebGL');
        if (givesBack) await page.browser.evaluate(() => webGl.restoreContext());
        else await page.until(() => canvas !== lostCanvas);

        await page.skipUntilBelow(clock, 1000);
        await page.shot(givesBack ? 'webgl-restored' : 'webgl-not-restored');
        // The two renderers may round a colour differently.
        const shown = await page.pixel(board.tray);
        assert.ok(shown.every((value, at) => Math.abs(value - trayShown[at]) <= 2),
                  `given back: ${givesBack}, ${shown}`);
        await playWord(page, board, words.pop());
        assert.ok(await shownScore(page) > score, `given back: ${givesBack}`);
        assert.equal(await page.browser.evaluate(() => canvas === lostCanvas), givesBack);
    }
    await expectNoErrors(page);
});

test('a tablet resized or turned before Start keeps the game that it was dealt, drawn for its new shape', async (t) => {
    const server = await startServer(t);
    const [portrait, narrower, landscape] = [{width: 1024, height: 1366}, {width: 900, height: 1200}, {width: 1366, height: 1024}];
    const page = await Page.open(t, `${server.url}/?baseURL=site&userId=${server.userId}&gameLength=20`,
                                 {...portrait, density: 2, touch: true, setUp: recordNewGames});
    const newGames = () => page.browser.evaluate(() => newGames.length);
    // In each shape the canvas is as wide as the page.
    const turn = async (shape) => {
        await page.browser.send('Emulation.setDeviceMetricsOverride', {...shape, deviceScaleFactor: 2, mobile: true});
        await page.until((_, width) => canvas.width === 2 * width, [shape.width]);
    };
    const pixels = () => String([harness.stageSize(), canvas.width, canvas.height]);
    // The start screen, on a stage that has all of the canvas's pixels, and as many as given.
    const startScreenOn = (stage) => page.until((nodes, stage) =>
        nodes.some(({art}) => art.startsWith('ZDStartView.StartBtn')) &&
        String([harness.stageSize(), canvas.width, canvas.height]) === String([stage, stage]), [stage]);
    await startScreenOn([2048, 1536]);
    const dealt = await boardLetters(page);
    await page.shot('turn-before');

    // Each new shape draws the start screen and the board anew, with the letters that the server dealt.
    for (const [shape, stage] of [[narrower, [1800, 1350]], [landscape, [2732, 2048]]]) {
        await turn(shape);
        await startScreenOn(stage);
        assert.equal(await boardLetters(page), dealt, `${stage}`);
    }
    await page.shot('turn-after');
    assert.equal(await newGames(), 1);
    await startGame(page, '00:20');

    // A game in play keeps its shape, between bars, and its tiles still follow a finger.
    await turn(portrait);
    const tile = await page.until((nodes) => nodes.find((node) => node.class === 'Tile'));
    await dragToTray(page, tile, await page.art('DragBacking'));
    await page.shot('turned-game');
    assert.equal(await page.browser.evaluate(pixels), String([2732, 2048, 2048, 1536]));

    // The next game is a new one, in the shape of the page as it is then.
    await page.skipUntilBelow('00:02', 1000);
    await page.art('ZDEndView.EndPopupContinue');
    await page.play(3);
    await page.press(await page.art('ZDEndView.EndPopupContinue'));
    await startScreenOn([2048, 1536]);
    await page.shot('turned-next-game');
    assert.equal(await newGames(), 2);
    await expectNoErrors(page);
});

test('a page answers its challenge once, and one that no longer waits leads on to an ordinary game', async (t) => {
    const server = await startServer(t);
    const challenge = await server.openChallenge();
    const page = await Page.open(t, `${server.url}/?baseURL=site&userId=${server.userId}&challengeId=${challenge}&gameLength=20`,
                                 {setUp: recordNewGames});
    const challengesAsked = () => page.browser.evaluate(() => newGames.map((body) => body.challenge_id ?? 'none'));
    const loadErrorShown = (nodes) => nodes.some(({text}) => text.startsWith('Could not load data for this game'));
    const shown = () => page.browser.evaluate(() => harness.stage());

    await startGame(page, '00:20');
    await page.skipUntilBelow('00:02', 1000);
    await page.art('ZDEndView.EndPopupContinue');
    // The report follows the save. The page goes on playing while it waits for it, within the page's patience.
    for (let waited = 0; (await server.challenges())[0].state !== 'game_over'; waited += 0.2) {
        assert.ok(waited < 120, 'The challenge report never reached the server');
        await page.play(0.2);
    }
    await page.play(3);
    await page.press(await page.art('ZDEndView.EndPopupContinue'));
    await page.art('ZDStartView.StartBtn');
    await page.shot('after-challenge');
    assert.equal(loadErrorShown(await shown()), false);
    assert.deepEqual(await challengesAsked(), [challenge, 'none']);
    await expectNoErrors(page);

    // The page's address still names the challenge, which the server now refuses, and OK leads on, not back.
    assert.equal(await reloadAsks(page), false);
    await page.until(loadErrorShown);
    await page.shot('challenge-not-waiting');
    await page.press(await page.art('okBtn'));
    await page.art('ZDStartView.StartBtn');
    assert.equal(loadErrorShown(await shown()), false);
    assert.deepEqual(await challengesAsked(), [challenge, 'none']);
    const [refused, ...others] = page.errors;
    assert.match(refused, /status of 40\d .*\/api\/games$/);
    assert.deepEqual(others, []);
});

/** Runs in the page: keeps in `longestFrame` the longest time between two frames, in real milliseconds. */
function watchFrames() {
    window.longestFrame = 0;
    let last = Date.now();
    (function tick() {
        const now = Date.now();
        longestFrame = Math.max(longestFrame, now - last);
        last = now;
        requestAnimationFrame(tick);
    })();
}

test('a new game answered with 30 MB is refused as a failure of the call, without freezing the page or filling its memory', async (t) => {
    const MiB = 1 << 20;
    const server = await startServer(t);
    const practice = await Page.open(t, server.url);
    await practice.art('ZDStartView.StartBtn');
    const practiceHeap = await practice.browser.evaluate(() => zendrill.HEAPU8.length);

    const page = await Page.open(t, `${server.url}/?baseURL=site&userId=${server.userId}`, {setUp: watchFrames});
    // A game record that a parser would take, padded out to 30 MB, and sent without its length.
    const answer = Buffer.alloc(30e6, ' ');
    answer.write('{"id":1,"letters":"ABCDEFGHIJKLMNO","pad":"');
    answer.write('"}', answer.length - 2);
    let answeredAt;
    await page.browser.send('Fetch.enable', {patterns: [{urlPattern: '*/api/games'}]});
    page.browser.on('Fetch.requestPaused', async ({requestId}) => {
        await page.browser.evaluate(() => { longestFrame = 0; });
        answeredAt = Date.now();
        page.browser.send('Fetch.fulfillRequest', {requestId, responseCode: 201, body: answer.toString('base64'),
                                                   responseHeaders: [{name: 'Content-Type', value: 'application/json'}]});
    });
    // A start screen would mean that the answer was taken.
    const shown = await page.until((nodes, text) => nodes.find((node) => node.text.includes(text) ||
                                                             node.art.startsWith('ZDStartView.StartBtn')),
                                   ['Could not load data for this game']);
    const refusedAfter = Date.now() - answeredAt;
    const {heap, longestFrame} = await page.browser.evaluate(() => ({heap: zendrill.HEAPU8.length, longestFrame}));
    t.diagnostic(`shown after ${refusedAfter} ms, longest frame ${longestFrame} ms, heap ${heap / MiB} MiB ` +
                 `against a practice page's ${practiceHeap / MiB} MiB`);
    await page.shot('new-game-too-long');
    assert.match(shown.text, /^Could not load data for this game/);
    assert.ok(heap <= practiceHeap + 16 * MiB, `The heap grew to ${heap / MiB} MiB`);
});

test('the page reads an MP3 sound as a computer does', async (t) => {
    const server = await startServer(t);
    const page = await Page.open(t, server.url);
    await page.art('ZDStartView.StartBtn');
    const decode = (bytes) => page.browser.evaluate(
        (bytes) => JSON.parse(zendrill.ccall('probeMp3', 'string', ['array', 'number'], [bytes, bytes.length])), bytes);
    const tone = [...fs.readFileSync(path.join(__dirname, '../fuzz/corpus/sound/tone.mp3'))];

    // 0.3 s of 440 Hz at twice the mixer's rate, padded by the encoder, so about 6,600 samples and 132 cycles.
    const samples = await decode(tone);
    const WELL = 4000;
    let rises = 0, below = false;
    for (const sample of samples) {
        if (below && sample > WELL) ++rises;
        if (Math.abs(sample) > WELL) below = sample < -WELL;
    }
    assert.ok(Math.abs(samples.length - 6615) < 2500, `${samples.length} samples`);
    assert.ok(Math.abs(rises - 132) <= 10, `${rises} cycles`);
    assert.ok((await decode(tone.slice(0, tone.length / 2))).length < samples.length);
    assert.equal(await decode([...Buffer.from('<html>The file is blocked</html>')]), null);
    await expectNoErrors(page);
});

test('a browser that cannot run the game says so', async (t) => {
    const server = await startServer(t);
    const page = await Page.open(t, server.url, {setUp: () => delete window.WebAssembly});
    await page.until(() => message.textContent.includes('cannot run in this browser'));
    await page.shot('unsupported');
});

test('a module that cannot be downloaded is told between the mushrooms, on any shape of screen', async (t) => {
    const server = await startServer(t);
    const failWasm = () => {
        const fetchFirst = window.fetch;
        window.fetch = (url, ...rest) => String(url).includes('.wasm') ? Promise.reject(new TypeError('offline'))
                                                                       : fetchFirst(url, ...rest);
    };
    for (const [width, height] of [[1024, 768], [600, 1000]]) {
        const page = await Page.open(t, server.url, {width, height, setUp: failWasm});
        await page.until(() => message.textContent.includes('could not be downloaded'));
        const overlaps = await page.browser.evaluate(() => {
            const text = document.createRange();
            text.selectNodeContents(message);
            return [...document.querySelectorAll('#scenery image[href$="mushroom.svg"]')].some((mushroom) => {
                const [a, b] = [text.getBoundingClientRect(), mushroom.getBoundingClientRect()];
                return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            });
        });
        assert.equal(overlaps, false, `${width}x${height}`);
    }
});

test('a module that arrives cut short is told as a failed download, not as an old browser', async (t) => {
    const server = await startServer(t);
    const cutWasm = () => {
        const fetchFirst = window.fetch;
        const cut = (response) => response.arrayBuffer().then((bytes) => new Response(bytes.slice(0, 100000)));
        window.fetch = (url, ...rest) => String(url).includes('.wasm') ? fetchFirst(url, ...rest).then(cut)
                                                                       : fetchFirst(url, ...rest);
    };
    const page = await Page.open(t, server.url, {setUp: cutWasm});
    await page.until(() => message.textContent.includes('could not be downloaded'));
});

test('the download is small, and holds neither the launcher nor its secrets', (t) => {
    const files = fs.readdirSync(SITE).flatMap((name) => fs.statSync(path.join(SITE, name)).isFile()
        ? [name] : fs.readdirSync(path.join(SITE, name)).map((inner) => path.join(name, inner)));
    const contents = files.map((name) => fs.readFileSync(path.join(SITE, name)));
    const size = contents.reduce((sum, bytes) => sum + zlib.gzipSync(bytes).length, 0);
    t.diagnostic(`${size} bytes gzipped`);
    assert.ok(size <= 2_000_000, `${size} bytes gzipped`);

    const whole = Buffer.concat(contents);
    assert.ok(whole.includes('ZendrillModule') && whole.includes(buildSetting('INTEGRITY')));
    const unwanted = ['ZDLauncher', 'zdlauncher', 'art/keyboard', 'Liberation', ...['ADMIN_CODE', 'ERROR_API_KEY'].map(buildSetting)];
    assert.deepEqual(unwanted.filter((text) => whole.includes(text)), []);
});
