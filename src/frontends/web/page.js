'use strict';
// The page's half of the browser front end. The window's C++ calls these functions to make an
// element for each control, to follow the controls' state and to show what was drawn; the page
// hands the browser's input to the C++ side (the wasm exports named web*). Mouse routing and
// every rule of the controls are the core's: the page only turns browser events into calls.

const grabsuchePage = (() => {
    const client = document.getElementById('client');
    const elements = new Map(); // control handle -> element
    const measuring = document.createElement('canvas').getContext('2d');
    let core = null; // the wasm module, once the window is built

    const place = (element, handle, left, top, width, height) => {
        element.style.left = `${left}px`;
        element.style.top = `${top}px`;
        element.style.width = `${width}px`;
        element.style.height = `${height}px`;
        element.handle = handle;
        elements.set(handle, element);
        client.appendChild(element);
        return element;
    };

    // The drawing area: a canvas of one pixel for each of its pixels, which the browser shows
    // as whole device pixels, never smoothed (image-rendering: pixelated). Its pixels are kept
    // in main memory (willReadFrequently): a search replaces most of them at once, which a
    // canvas of the graphics card has to wait and upload for, in WebKit 40-80 ms.
    function createCanvas(handle, left, top, width, height, name) {
        const canvas = place(document.createElement('canvas'), handle, left, top, width, height);
        canvas.className = 'image';
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-label', name);
        canvas.width = width;
        canvas.height = height;
        canvas.context = canvas.getContext('2d', {willReadFrequently: true});
    }

    function paintPixels(handle, rgba, x, y, w, h) {
        const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, rgba, w * h * 4);
        elements.get(handle).context.putImageData(new ImageData(bytes, w, h), x, y);
    }

    function paintWhite(handle, x, y, w, h) {
        const {context} = elements.get(handle);
        context.fillStyle = '#fff';
        context.fillRect(x, y, w, h);
    }

    function createLabel(handle, left, top, width, height, text) {
        const label = place(document.createElement('span'), handle, left, top, width, height);
        label.className = 'label';
        label.style.lineHeight = `${height}px`;
        label.textContent = text;
    }

    function createShape(handle, left, top, width, height, name) {
        const shape = place(document.createElement('div'), handle, left, top, width, height);
        shape.className = 'shape';
        shape.setAttribute('role', 'img');
        shape.setAttribute('aria-label', name);
    }

    function removeElement(handle) {
        elements.get(handle).remove();
        elements.delete(handle);
    }

    // Painted controls, bottom first, below every windowed one.
    function stack(handle, position) {
        elements.get(handle).style.zIndex = position;
    }

    // tabPlace: the control's place in the core's tab sequence.
    const windowed = (element, handle, left, top, width, height, tabPlace, name) => {
        place(element, handle, left, top, width, height);
        element.classList.add('windowed');
        element.tabIndex = tabPlace + 1;
        element.setAttribute('aria-label', name);
        return element;
    };

    function createButton(handle, left, top, width, height, tabPlace, name, caption) {
        const button = windowed(document.createElement('button'), handle, left, top, width,
                                height, tabPlace, name);
        button.type = 'button';
        button.textContent = caption;
        // A click of the mouse or a finger; Enter and Space go to the core as keys.
        button.addEventListener('click', () => core._webButtonClick(handle));
    }

    function createEdit(handle, left, top, width, height, tabPlace, name, text) {
        const edit = windowed(document.createElement('input'), handle, left, top, width, height,
                              tabPlace, name);
        edit.type = 'text';
        edit.classList.add('edit');
        edit.value = text;
        edit.spellcheck = false;
        edit.addEventListener('input', () => core.ccall('webSetText', null, ['number', 'string'],
                                                        [handle, edit.value]));
    }

    function updateEdit(handle, text) {
        const edit = elements.get(handle);
        if (edit.value !== text) {
            edit.value = text;
        }
    }

    function createScrollBar(handle, left, top, width, height, tabPlace, name) {
        const bar = windowed(scrollBarElement(handle, width, height), handle, left, top, width,
                             height, tabPlace, name);
        bar.setAttribute('role', 'scrollbar');
        bar.setAttribute('aria-orientation', 'horizontal');
    }

    function updateScrollBar(handle, min, max, position) {
        elements.get(handle).show(min, max, position);
    }

    // Scroll codes as the core's ScrollCode has them.
    const LineUp = 0;
    const LineDown = 1;
    const PageUp = 2;
    const PageDown = 3;
    const firstRepeat = 300; // ms from a press on an arrow or the track to its first repeat
    const repeatEvery = 50;

    // HTML has no scroll bar control, so this is one: an arrow button at each end, a track and a
    // square thumb. The arrows and the track repeat while held; the thumb is dragged with the
    // full position. Its keys are the core's, and it holds the pointer as the core says.
    function scrollBarElement(handle, width, height) {
        const bar = document.createElement('div');
        bar.className = 'scrollbar';
        const lineUp = document.createElement('div');
        const track = document.createElement('div');
        const thumb = document.createElement('div');
        const lineDown = document.createElement('div');
        lineUp.className = 'arrow left';
        track.className = 'track';
        thumb.className = 'thumb';
        lineDown.className = 'arrow right';
        track.appendChild(thumb);
        bar.append(lineUp, track, lineDown);

        const arrowWidth = height;
        const thumbWidth = height;
        const travel = width - 2 * arrowWidth - thumbWidth;
        let range = {min: 0, max: 1};
        let thumbLeft = 0; // in the track
        bar.show = (min, max, position) => {
            range = {min, max};
            thumbLeft = Math.round(((position - min) * travel) / Math.max(1, max - min));
            thumb.style.left = `${thumbLeft}px`;
            bar.setAttribute('aria-valuemin', min);
            bar.setAttribute('aria-valuemax', max);
            bar.setAttribute('aria-valuenow', position);
        };
        const scroll = (code) => core._webScroll(handle, code);

        let held = null; // what a left press holds: {part, pointerX, timer, grab}
        const trackX = (e) => e.clientX - track.getBoundingClientRect().left;
        const over = (element, e) => {
            const r = element.getBoundingClientRect();
            return e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top &&
                   e.clientY < r.bottom;
        };
        // An arrow repeats while the pointer is on it; the track while the thumb has not yet
        // reached the pointer.
        const repeats = () => {
            if (held.part === lineUp || held.part === lineDown) {
                return held.onPart;
            }
            return held.code === PageUp ? held.pointerX < thumbLeft
                                        : held.pointerX >= thumbLeft + thumbWidth;
        };
        const step = () => {
            if (repeats()) {
                scroll(held.code);
            }
            held.timer = setTimeout(step, repeatEvery);
        };
        const release = () => {
            if (held !== null) {
                clearTimeout(held.timer);
                held.part.classList.remove('pressed');
                held = null;
            }
        };

        bar.addEventListener('pointerdown', (e) => {
            if (e.button !== 0 || held !== null) {
                return;
            }
            const part = e.target === thumb ? thumb : e.target === track ? track : e.target;
            held = {part, pointerX: trackX(e), onPart: true, timer: 0};
            part.classList.add('pressed');
            if (part === thumb) {
                held.grab = held.pointerX - thumbLeft;
                return;
            }
            held.code = part === lineUp ? LineUp : part === lineDown ? LineDown
                      : held.pointerX < thumbLeft ? PageUp : PageDown;
            scroll(held.code);
            held.timer = setTimeout(step, firstRepeat);
        });
        bar.addEventListener('pointermove', (e) => {
            if (held === null) {
                return;
            }
            held.pointerX = trackX(e);
            held.onPart = over(held.part, e);
            if (held.part === thumb) {
                const {min, max} = range;
                const position = min + Math.round(((held.pointerX - held.grab) * (max - min)) /
                                                  travel);
                core._webSetPosition(handle, position);
            }
        });
        bar.addEventListener('pointerup', (e) => e.button === 0 && release());
        // A finger's first capture, by the part it touched, passes to the bar: not an end.
        bar.addEventListener('lostpointercapture', (e) => e.target === bar && release());
        return bar;
    }

    function setClientSize(width, height) {
        client.style.width = `${width}px`;
        client.style.height = `${height}px`;
    }

    // The window's font for the page and for measuring the labels. Where the family is missing,
    // the same stand-ins in every engine, the closest first: its TrueType successor, its
    // successor's usual substitute, then the sans-serif every Linux has.
    const standIns = '"Microsoft Sans Serif", Tahoma, "DejaVu Sans", sans-serif';
    function useFont(family, pixelHeight) {
        const font = `${pixelHeight}px "${family}", ${standIns}`;
        measuring.font = font;
        document.body.style.font = font;
    }
    const textWidth = (text) => Math.ceil(measuring.measureText(text).width);
    const textHeight = (text) => {
        const metrics = measuring.measureText(text);
        return Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
    };

    // Once the window is built: input starts to flow, and the control the core names first
    // holds the focus.
    function started(module, focusHandle) {
        core = module;
        elements.get(focusHandle).focus({preventScroll: true});
        listen();
        // Once the window shows: the search's first run, which the browser does not
        // optimise yet, on a scratch bitmap (SearchWarmUp.h).
        (window.requestIdleCallback ?? setTimeout)(() => core._webWarmUp());
    }

    // ---- Input -------------------------------------------------------------------------------
    // The browser's events go to the core as they come, with DOM's own button numbers
    // (DomInput.h converts them); the page applies the answers (PageWindow::answer): the
    // browser's handling suppressed, the pointer captured or let go, the focus moved.

    const clientPoint = (e) => {
        const r = client.getBoundingClientRect();
        return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
    };
    const modifiers = (e) =>
        (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0) | (e.metaKey ? 8 : 0);

    const Take = 1; // PointerCapture as the core numbers it
    const Release = 2;
    function apply(answer, e) {
        if (answer & 1) {
            e.preventDefault();
        }
        const capture = (answer >> 1) & 3;
        const target = ((answer >> 3) & 0x1fff) - 1;
        const focus = (answer >> 16) - 1;
        if (capture === Take) {
            (target < 0 ? client : elements.get(target)).setPointerCapture(e.pointerId);
        } else if (capture === Release && e.target.hasPointerCapture?.(e.pointerId)) {
            e.target.releasePointerCapture(e.pointerId);
        }
        if (focus >= 0) {
            elements.get(focus).focus();
        }
    }
    // Whether the last pointer answer suppressed the browser's handling: the mouse events,
    // context menu and clicks the browser derives from that pointer event are kept alike.
    let suppressed = false;
    const applyPointer = (answer, e) => {
        suppressed = (answer & 1) !== 0;
        apply(answer, e);
    };
    const report = (exported, e, button, buttons, [x, y] = clientPoint(e)) =>
        applyPointer(exported(button, buttons, modifiers(e), x, y), e);

    // Touch and pen: a tap is a left press, a press held still for longPress ms a right one.
    // Until one of the two is known the press waits, and a move beyond slop makes it a left
    // press at its start. As a mouse would, the finger first moves to where it presses.
    const longPress = 500;
    const slop = 4; // CSS px a finger may wander and still be held still
    let touch = null;
    const held = () => (touch.button === 0 ? 1 : 2); // DOM's buttons while pressed
    function touchDown(e) {
        touch = {id: e.pointerId, down: e, at: clientPoint(e), button: -1};
        touch.timer = setTimeout(() => touchBegin(2), longPress);
    }
    function touchBegin(button) {
        clearTimeout(touch.timer);
        touch.button = button;
        report(core._webPointerMove, touch.down, -1, 0, touch.at);
        report(core._webMousePress, touch.down, button, held(), touch.at);
    }
    function touchMove(e) {
        if (touch.button < 0) {
            const {clientX, clientY} = touch.down;
            if (Math.hypot(e.clientX - clientX, e.clientY - clientY) <= slop) {
                return;
            }
            touchBegin(0);
        }
        report(core._webPointerMove, e, -1, held());
    }
    function touchUp(e) {
        if (touch.button < 0) {
            touchBegin(0);
        }
        report(core._webMouseRelease, e, touch.button, 0);
        touch = null;
    }
    // A second finger, or the browser taking the touch for a pinch, drops a press still
    // waiting: two fingers zoom and pan the page and never mark.
    function touchCancel(e) {
        if (touch.button < 0) {
            clearTimeout(touch.timer);
            touch = null;
        } else {
            touchUp(e);
        }
    }
    // A finger never hovers; a pen does, and its barrel button presses as a mouse's would.
    const isTracked = (e) => touch !== null && e.pointerId === touch.id;
    const startsTouch = (e) => e.pointerType !== 'mouse' && e.button === 0;

    // The keys by their place in the core's Key. Tab is not among them: in a page the browser
    // moves the focus, along the tab indices the core's sequence gives and past the last control
    // out to the page itself, where the characters typed reach the window.
    const keyNames = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown',
                      'Home', 'End', null, 'Enter', ' '];
    // A character typed while no control has the focus is sent to the window itself.
    const typedCharacter = (e) => {
        const named = {Enter: 13, Backspace: 8, Escape: 27};
        if (e.ctrlKey || e.altKey || e.metaKey) {
            return undefined;
        }
        return [...e.key].length === 1 ? e.key.codePointAt(0) : named[e.key];
    };

    // The part of the client area in the viewport; the rest reaches only a control holding
    // the mouse.
    function showArea() {
        const r = client.getBoundingClientRect();
        core._webSetShownArea(Math.floor(-r.left), Math.floor(-r.top),
                              Math.ceil(innerWidth - r.left), Math.ceil(innerHeight - r.top));
    }

    function listen() {
        const options = {capture: true, passive: false};
        showArea();
        addEventListener('scroll', showArea);
        addEventListener('resize', showArea);
        document.addEventListener('pointerdown', (e) => {
            if (!startsTouch(e)) {
                const [x, y] = clientPoint(e);
                applyPointer(core._webMousePress(e.button, e.buttons, modifiers(e), x, y), e);
            } else if (touch === null) {
                touchDown(e);
            } else if (e.pointerType === 'touch') {
                touchCancel(e);
            }
        }, options);
        document.addEventListener('pointermove', (e) => {
            if (isTracked(e)) {
                touchMove(e);
            } else if (e.pointerType !== 'touch') {
                report(core._webPointerMove, e, e.button, e.buttons);
            }
        }, options);
        document.addEventListener('pointerup', (e) => {
            if (isTracked(e)) {
                touchUp(e);
            } else if (e.pointerType !== 'touch') {
                report(core._webMouseRelease, e, e.button, e.buttons);
            }
        }, options);
        document.addEventListener('pointercancel', (e) => isTracked(e) && touchCancel(e),
                                  options);
        for (const derived of ['mousedown', 'contextmenu', 'auxclick']) {
            document.addEventListener(derived, (e) => suppressed && e.preventDefault(), options);
        }
        document.addEventListener('keydown', (e) => {
            const control = e.target.closest?.('.windowed');
            const key = typedCharacter(e);
            if (control) {
                apply(core._webKeyDown(control.handle, keyNames.indexOf(e.key), modifiers(e)), e);
            } else if (key !== undefined) {
                e.preventDefault();
                core._webKeyPress(key);
            }
        });
    }

    return {
        createCanvas, paintPixels, paintWhite, createLabel, createShape, removeElement, stack,
        createButton, createEdit, updateEdit, createScrollBar, updateScrollBar, setClientSize,
        useFont, textWidth, textHeight, started,
        setCaption: (caption) => { document.title = caption; },
        showMessage: (text) => alert(text),
    };
})();
