// The element that Playwright's getByText finds, for the engines driven without it: the first,
// in document order, of the innermost elements whose text contains the given text (or, exact,
// is it, apart from surrounding white space). Runs in the page.
export function elementByText(text, exact) {
    const matches = (element) => {
        const own = element.textContent;
        return exact ? own.trim() === text : own.includes(text);
    };
    return [...document.body.querySelectorAll('*')]
        .find((element) => matches(element) && ![...element.children].some(matches)) ?? null;
}
