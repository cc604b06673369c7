// Downloads the game module and starts it with the query's parameters.
// It is written in old JavaScript, so that a browser which cannot run the game can still say so.
(function () {
    'use strict';

    var UNSUPPORTED = 'Zendrill cannot run in this browser. Please try a newer one.';
    var NOT_DOWNLOADED = 'Zendrill could not be downloaded. Please check your connection and reload the page.';
    var STOPPED = 'Zendrill has stopped. Please reload the page to play again.';

    // The shapes of screen that the game is laid out for. A window of any other gets a border.
    var NARROWEST = 4 / 3;
    var WIDEST = 16 / 9;

    var cover = document.getElementById('cover');
    var progress = document.getElementById('progress');
    var built = document.currentScript && document.currentScript.dataset;

    // The first reason stands, as any later one only follows from it.
    function stop(reason) {
        if (cover.className === 'stopped') return;
        cover.className = 'stopped';
        document.getElementById('message').textContent = reason;
    }

    function stopWith(reason) {
        return function (error) {
            stop(reason);
            throw error;
        };
    }

    // Whole pixels keep the picture sharp. The module gives the canvas as many real ones as the screen has there.
    // It replaces the canvas if the browser takes WebGL away, so the canvas is looked up each time.
    function fitCanvas() {
        var canvas = document.getElementById('canvas');
        var room = document.body.getBoundingClientRect();
        var width = Math.floor(Math.min(room.width, room.height * WIDEST));
        var height = Math.floor(Math.min(room.height, room.width / NARROWEST));
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
        canvas.style.left = Math.floor((room.width - width) / 2) + 'px';
        canvas.style.top = Math.floor((room.height - height) / 2) + 'px';
    }

    // A site that starts a game for its player gives a "baseURL". Anyone else has come to practise.
    function moduleArguments() {
        var query = new URLSearchParams(location.search);
        if (!query.has('baseURL')) {
            query.set('baseURL', location.origin);
            if (!query.has('localTesting')) query.set('localTesting', 'true');
        }
        var list = [location.origin];
        query.forEach(function (value, name) {
            list.push(name, value);
        });
        return list;
    }

    function showProgress(reader) {
        reader.read().then(function (part) {
            if (part.done) return;
            progress.value += part.value.length / built.size;
            showProgress(reader);
        }, function () {});
    }

    function download() {
        return fetch(built.module).then(function (response) {
            if (!response.ok) throw new Error('HTTP status ' + response.status);
            if (response.body) showProgress(response.clone().body.getReader());
            return response.arrayBuffer();
        }).then(function (bytes) {
            // A file that was cut short on its way, or copied to the site only in part, would not compile, and the
            // player would be told to find another browser.
            if (bytes.byteLength !== Number(built.size)) throw new Error('Cut short at ' + bytes.byteLength + ' bytes');
            return bytes;
        });
    }

    // The module's debug log has every level on the one stream.
    function log(line) {
        console[/^(.*?\] - +)?ERROR /.test(line) ? 'error' : 'log'](line);
    }

    function start(bytes) {
        if (!window.createZendrill) return stop(NOT_DOWNLOADED);
        // This comes before the module's own listener, which then finds the canvas at its new size.
        window.addEventListener('resize', fitCanvas);
        fitCanvas();
        return createZendrill({
            wasmBinary: bytes,
            canvas: document.getElementById('canvas'),
            arguments: moduleArguments(),
            printErr: log,
            quit: function (status, signal) {
                if (status !== 0) stop(UNSUPPORTED);
                throw signal;
            }
        }).then(function (module) {
            window.zendrill = module;
            window.addEventListener('error', stop.bind(null, STOPPED));
            requestAnimationFrame(function () {
                if (cover.className === '') cover.className = 'lifted';
            });
        }, stopWith(UNSUPPORTED));
    }

    if (!built || !window.WebAssembly || !window.fetch || !window.AbortController) return stop(UNSUPPORTED);
    document.addEventListener('contextmenu', function (event) {
        if (event.target.id === 'canvas') event.preventDefault();
    });
    download().then(start, stopWith(NOT_DOWNLOADED));
})();
