// The full path of the first of these programs on PATH, or of the one the environment
// variable names.
import {execFileSync} from 'node:child_process';

export function programPath(variable, names) {
    if (process.env[variable]) {
        return process.env[variable];
    }
    for (const name of names) {
        try {
            return execFileSync('which', [name], {encoding: 'utf8'}).trim();
        } catch {
            // not this one
        }
    }
    throw new Error(`none of ${names.join(', ')} on PATH; set ${variable} to the browser`);
}
