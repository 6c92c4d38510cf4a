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

    // Button codes and shift bits as the core's MouseButton and ShiftFlag have them.
    const Left = 0;
    const Right = 1;
    const Middle = 2;
    const Other = 3;
    const buttonOf = (domButton) => [Left, Middle, Right][domButton] ?? Other;
    const buttonBit = {[Left]: 1, [Right]: 2, [Middle]: 4};
    const shiftOf = (e) =>
        (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0) | (e.buttons & 1 ? 8 : 0) |
        (e.buttons & 2 ? 16 : 0) | (e.buttons & 4 ? 32 : 0);

    const place = (element, handle, left, top, width, height) => {
        element.style.left = `${left}px`;
        element.style.top = `${top}px`;
        element.style.width = `${width}px`;
        element.style.height = `${height}px`;
        elements.set(handle, element);
        client.appendChild(element);
        return element;
    };

    // The drawing area: a canvas of one pixel for each of its pixels, which the browser shows
    // as whole device pixels, never smoothed (image-rendering: pixelated).
    function createCanvas(handle, left, top, width, height, name) {
        const canvas = place(document.createElement('canvas'), handle, left, top, width, height);
        canvas.className = 'image';
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-label', name);
        canvas.width = width;
        canvas.height = height;
        canvas.context = canvas.getContext('2d');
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

    const windowed = (element, handle, left, top, width, height, tabOrder, name) => {
        place(element, handle, left, top, width, height);
        element.classList.add('windowed');
        element.tabIndex = tabOrder + 1;
        if (name !== '') {
            element.setAttribute('aria-label', name);
        }
        return element;
    };

    function createButton(handle, left, top, width, height, tabOrder, name, caption) {
        const button = windowed(document.createElement('button'), handle, left, top, width,
                                height, tabOrder, name);
        button.type = 'button';
        button.textContent = caption;
        // A mouse click, Enter and Space all arrive as the element's click.
        button.addEventListener('click', () => core._webButtonClick(handle));
    }

    function createEdit(handle, left, top, width, height, tabOrder, name, text) {
        const edit = windowed(document.createElement('input'), handle, left, top, width, height,
                              tabOrder, name);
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

    function createScrollBar(handle, left, top, width, height, tabOrder, name) {
        const bar = windowed(scrollBarElement(handle, width, height), handle, left, top, width,
                             height, tabOrder, name);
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
    const Top = 4;
    const Bottom = 5;
    const keyCodes = {
        ArrowLeft: LineUp, ArrowUp: LineUp, ArrowRight: LineDown, ArrowDown: LineDown,
        PageUp, PageDown, Home: Top, End: Bottom,
    };
    const firstRepeat = 300; // ms from a press on an arrow or the track to its first repeat
    const repeatEvery = 50;

    // HTML has no scroll bar control, so this is one: an arrow button at each end, a track and a
    // square thumb. The arrows and the track repeat while held; the thumb is dragged with the
    // full position; the keys work while the bar has the focus.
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
            bar.setPointerCapture(e.pointerId);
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
        bar.addEventListener('lostpointercapture', release);
        bar.addEventListener('keydown', (e) => {
            const code = keyCodes[e.key];
            if (code !== undefined && !e.altKey && !e.ctrlKey && !e.metaKey) {
                scroll(code);
                e.preventDefault();
            } else if (e.key === ' ') {
                e.preventDefault(); // the page's own scrolling
            }
        });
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

    // Once the window is built: input starts to flow, and the first control in tab order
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

    const clientPoint = (e) => {
        const r = client.getBoundingClientRect();
        return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
    };
    // What the core says got the press: a windowed control's handle, or -1 for a painted
    // control or none, whose press the page keeps from the browser's own handling.
    let pressedWindowed = -1;
    const press = (button, shift, [x, y]) => {
        pressedWindowed = core._webMousePress(button, shift, x, y);
        return pressedWindowed;
    };
    const move = (shift, [x, y]) => core._webMouseMove(shift, x, y);
    const releaseButton = (button, shift, [x, y]) => core._webMouseRelease(button, shift, x, y);

    function mouseDown(e) {
        const button = buttonOf(e.button);
        const target = press(button, shiftOf(e), clientPoint(e));
        if (target < 0 || button === Middle) {
            e.preventDefault(); // no focus, selection, autoscroll or paste
        }
        if (button === Left) {
            (target < 0 ? client : elements.get(target)).setPointerCapture(e.pointerId);
        }
    }

    // A further button pressed or released while one is held arrives as a move.
    function mouseMove(e) {
        const button = buttonOf(e.button);
        if (e.button < 0) {
            move(shiftOf(e), clientPoint(e));
        } else if (e.buttons & buttonBit[button]) {
            mouseDown(e);
        } else {
            releaseButton(button, shiftOf(e), clientPoint(e));
        }
    }

    // Touch and pen: a tap is a left press, a press held still for longPress ms a right one.
    // Until one of the two is known the press waits, and a move beyond slop makes it a left
    // press at its start. As a mouse would, the finger first moves to where it presses.
    const longPress = 500;
    const slop = 4; // CSS px a finger may wander and still be held still
    let touch = null;
    function touchDown(e) {
        const at = clientPoint(e);
        touch = {id: e.pointerId, at, x: e.clientX, y: e.clientY, button: -1};
        touch.timer = setTimeout(() => begin(Right), longPress);
        const begin = (button) => {
            clearTimeout(touch.timer);
            touch.button = button;
            move(0, at);
            press(button, button === Left ? 8 : 16, at);
        };
        touch.begin = begin;
        if (!e.target.closest('.windowed')) {
            e.preventDefault();
        }
    }
    function touchMove(e) {
        if (touch.button < 0) {
            if (Math.hypot(e.clientX - touch.x, e.clientY - touch.y) <= slop) {
                return;
            }
            touch.begin(Left);
        }
        move(touch.button === Left ? 8 : 0, clientPoint(e));
    }
    function touchUp(e) {
        if (touch.button < 0) {
            touch.begin(Left);
        }
        releaseButton(touch.button, 0, clientPoint(e));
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
                mouseDown(e);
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
                mouseMove(e);
            }
        }, options);
        document.addEventListener('pointerup', (e) => {
            if (isTracked(e)) {
                touchUp(e);
            } else if (e.pointerType !== 'touch') {
                releaseButton(buttonOf(e.button), shiftOf(e), clientPoint(e));
            }
        }, options);
        document.addEventListener('pointercancel', (e) => {
            if (isTracked(e)) {
                touchCancel(e);
            } else if (e.pointerType !== 'touch') {
                releaseButton(buttonOf(e.button), clientPoint(e));
            }
        }, options);
        document.addEventListener('mousedown', (e) => {
            if (pressedWindowed < 0 || e.button === 1) {
                e.preventDefault();
            }
        }, options);
        document.addEventListener('auxclick', (e) => e.preventDefault(), options);
        document.addEventListener('contextmenu', (e) => {
            if (!e.target.classList.contains('edit')) {
                e.preventDefault();
            }
        }, options);
        // Keys a focused control leaves do not scroll the page either; the text box keeps its
        // arrows, Home and End for the caret.
        const scrolling = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp',
                           'PageDown', 'Home', 'End'];
        const caret = ['ArrowLeft', 'ArrowRight', 'Home', 'End'];
        document.addEventListener('keydown', (e) => {
            const key = typedCharacter(e);
            const control = e.target.closest('.windowed');
            if (control === null && key !== undefined) {
                e.preventDefault();
                core._webKeyPress(key);
            } else if (control !== null && scrolling.includes(e.key) &&
                       !(control.classList.contains('edit') && caret.includes(e.key))) {
                e.preventDefault();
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
