// The functions that Browser.h declares. Emscripten links them into the module's script.
mergeInto(LibraryManager.library, {
    $openFetches: {},

    // The body's bytes, or null as soon as they run past the limit, when the rest is left unread.
    $readUpTo: function (response, maxSize) {
        if (!response.body) return Promise.resolve(new Uint8Array(0));
        const reader = response.body.getReader();
        const chunks = [];
        let size = 0;
        function readOn() {
            return reader.read().then(({done, value}) => {
                if (done) {
                    const bytes = new Uint8Array(size);
                    chunks.reduce((at, chunk) => (bytes.set(chunk, at), at + chunk.length), 0);
                    return bytes;
                }
                size += value.length;
                if (size > maxSize) return null;
                chunks.push(value);
                return readOn();
            });
        }
        return readOn();
    },

    browserFetch__deps: ['$openFetches', '$readUpTo', '$dynCall', 'malloc', 'free'],
    browserFetch: function (asker, method, url, headers, body, bodySize, maxAnswerSize, answered) {
        const control = new AbortController();
        openFetches[asker] = control;
        const request = {
            method: UTF8ToString(method),
            headers: [],
            body: body ? HEAPU8.slice(body, body + bodySize) : null,
            cache: 'no-store',
            redirect: 'error',
            signal: control.signal,
        };
        for (let at = headers >> 2; HEAPU32[at]; at += 2)
            request.headers.push([UTF8ToString(HEAPU32[at]), UTF8ToString(HEAPU32[at + 1])]);

        function deliver(status, bytes, tooLong = false) {
            if (control.signal.aborted) return;
            delete openFetches[asker];
            const copy = _malloc(bytes.length);
            HEAPU8.set(bytes, copy);
            dynCall('viiiii', answered, [asker, status, tooLong ? 1 : 0, copy, bytes.length]);
            _free(copy);
        }

        // The browser's own reason is left out, as it could quote the address.
        const fail = (reason, tooLong) => deliver(0, new TextEncoder().encode(reason), tooLong);

        // What is left of a body that is too long is never fetched.
        function tooLong() {
            fail('The answer is too long', true);
            control.abort();
        }

        let status;
        fetch(UTF8ToString(url), request)
            .then((response) => {
                status = response.status;
                // An announced length is that of the body as it travels, which may be packed smaller than it unpacks
                // to, so the body is held to the limit as it arrives too.
                if (Number(response.headers.get('Content-Length')) > maxAnswerSize) return null;
                return readUpTo(response, maxAnswerSize);
            })
            .then(
                (bytes) => (bytes ? deliver(status, bytes) : tooLong()),
                () => fail('The browser could not reach the server'));
    },

    browserAbandonFetch__deps: ['$openFetches'],
    browserAbandonFetch: function (asker) {
        if (openFetches[asker]) openFetches[asker].abort();
        delete openFetches[asker];
    },

    // SDL's audio driver calls these two without asking for them.
    browserResumeAudio__deps: ['$autoResumeAudioContext', '$dynCall'],
    browserResumeAudio: function () {
        const context = Module['SDL2'] && Module['SDL2'].audioContext;
        if (context && context.state !== 'running') context.resume();
    },

    browserReplaceCanvas: function () {
        const fresh = Module['canvas'].cloneNode(false);
        Module['canvas'].replaceWith(fresh);
        Module['canvas'] = fresh;
    },

    // A browser asks in words of its own, and only for a page that the player has pressed something on.
    $askBeforeLeaving: function (event) {
        event.preventDefault();
        event.returnValue = '';
    },

    browserGuardLeaving__deps: ['$askBeforeLeaving'],
    browserGuardLeaving: function (guard) {
        if (guard) window.addEventListener('beforeunload', askBeforeLeaving);
        else window.removeEventListener('beforeunload', askBeforeLeaving);
    },
});
